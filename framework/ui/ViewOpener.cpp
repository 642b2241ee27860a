/*
 * Forwards button presses to the scene's view stack, or to StageFloatStr for a message. The stack
 * actions do nothing in a scene without a ViewStack.
 */
#include "framework/ui/ViewOpener.h"

#include "engine/ui/RectTransform.h"
#include "framework/ui/HintString.h"
#include "framework/ui/MainCanvas.h"
#include "framework/ui/StageFloatStr.h"
#include "framework/ui/ViewStack.h"

namespace Game {

QV_REGISTER_TYPE(ViewOpener)
QV_REGISTER_METHODS(ViewOpener, DoPush, DoPop, DoHint, DoFloatStr)

void ViewOpener::DoPush()
{
    if (ViewStack* stack = ViewStack::getInstance()) {
        stack->PushSecondaryView(viewName, viewPrefab.get(), nullptr);
    }
}

void ViewOpener::DoPop()
{
    if (ViewStack* stack = ViewStack::getInstance()) {
        // The name is passed even when empty, so this pops views of that name and never takes
        // PopSecondaryView's path that pops them all.
        stack->PopSecondaryView(viewName);
    }
}

void ViewOpener::DoHint()
{
    ViewStack* stack = ViewStack::getInstance();
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(transform());
    if (stack == nullptr || rect == nullptr || hintContentPrefab.get() == nullptr) {
        return;
    }
    const Engine::Ref<Engine::GameObject> content = hintContentPrefab.get();
    const std::string key = textKey;
    // The builder holds its own reference and key instead of this opener. When it returns null,
    // the hint frame is created but ShowHint isn't called.
    stack->CreateHintView(
        [content, key](Engine::GameObject* hint) -> Engine::GameObject* {
            const Engine::GameObject* tmpl = content.get();
            if (tmpl == nullptr) {
                return nullptr;
            }
            Engine::GameObject* made = MainCanvas::GameInstantiate(tmpl, hint->transform());
            if (HintString* text = made->GetComponent<HintString>()) {
                text->Show(key);
            }
            return made;
        },
        ViewStack::ConvertToWorldRect(rect));
}

void ViewOpener::DoFloatStr() { StageFloatStr::Show(textKey); }

} // namespace Game
