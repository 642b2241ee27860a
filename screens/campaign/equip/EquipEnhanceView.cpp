#include "screens/campaign/equip/EquipEnhanceView.h"

#include "framework/ui/MainCanvas.h"
#include "framework/ui/ViewStack.h"

#include <string>

namespace Game {

QV_REGISTER_TYPE(EquipEnhanceView)
QV_REGISTER_METHODS(EquipEnhanceView, DoSwitchTab, DoClose)

EquipEnhanceView* EquipEnhanceView::DoShow(const Engine::GameObject* prefab)
{
    ViewStack* stack = ViewStack::getInstance();
    Engine::GameObject* obj = stack != nullptr && prefab != nullptr ? stack->CreatePopupView(ViewName, prefab, true)
                                                                    : nullptr;
    return obj != nullptr ? obj->GetComponent<EquipEnhanceView>() : nullptr;
}

void EquipEnhanceView::Awake() { DoSwitchTab(0); }

void EquipEnhanceView::DoSwitchTab(int tabIdx)
{
    for (size_t k = 0; k < tabs.size(); ++k) {
        const bool current = static_cast<int>(k) == tabIdx;
        if (Engine::Button* bt = tabs[k].tabBt.get()) {
            bt->SetEnabled(!current);
            bt->interactable = !current;
        }
        if (Engine::Transform* node = tabs[k].node.get()) {
            node->gameObject()->SetActive(current);
        }
    }
    MainCanvas::OnObjectDirty();
}

void EquipEnhanceView::DoClose()
{
    if (ViewStack* stack = ViewStack::getInstance()) {
        stack->DestroyPopupView(std::string(ViewName));
    }
}

} // namespace Game
