#include "framework/widget/TouchMask.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/widget/TouchMaskMgr.h"

namespace Game {

QV_REGISTER_TYPE(TouchMask)

void TouchMask::Start()
{
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) {
        // With stretched anchors it then covers its parent exactly.
        rect->SetAnchoredPosition(Engine::Vector2(0.0f));
        rect->SetSizeDelta(Engine::Vector2(0.0f));
    }
    TouchMaskMgr::getInstance()->Lock(LockTag, gameObject());
}

} // namespace Game
