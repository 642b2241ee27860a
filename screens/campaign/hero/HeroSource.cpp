/*
 * Copies one hero source row into the entry's icon, title and description, and keeps no reference
 * to the row.
 */
#include "screens/campaign/hero/HeroSource.h"

#include "framework/ui/GameUI.h"

namespace Game {

QV_REGISTER_TYPE(HeroSource)

void HeroSource::Show(const MgrHeroOrigin::HeroSourceTemplate& source)
{
    Utility::GameUI::SetSprite(imgIcon.get(), source.iconPath);
    Utility::GameUI::SetText(txtTitle.get(), source.title);
    Utility::GameUI::SetText(txtDesc.get(), source.desc);
}

} // namespace Game
