#include "framework/audio/UIMusic.h"


#include <memory>

namespace Game {

QV_REGISTER_TYPE(UIMusic)

void UIMusic::OnEnable()
{
    _declared = std::make_shared<const MgrMusic::MusicInfo>(musicInfo);
    MgrMusic::getInstance()->AddMusic(_declared);
}

void UIMusic::OnDisable()
{
    // Never brings the player back while everything goes away.
    if (MgrMusic* music = MgrMusic::Existing()) {
        music->RemoveMusic(_declared);
    }
    _declared.reset();
}

} // namespace Game
