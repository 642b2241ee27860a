/*
 * Keeps one tab page active at a time by walking all tabs on each switch. Awake selects the first
 * tab, so the popup does not depend on which pages were left active in the prefab.
 */
#include "screens/campaign/equip/EquipEnhanceView.h"

#include "framework/ui/MainCanvas.h"
#include "framework/ui/ViewStack.h"

#include <string>

namespace Game {

QV_REGISTER_TYPE(EquipEnhanceView)
QV_REGISTER_METHODS(EquipEnhanceView, DoSwitchTab, DoClose)

EquipEnhanceView* EquipEnhanceView::DoShow(const Engine::GameObject* prefab)
{
    return ViewStack::OpenStackPopup<EquipEnhanceView>(ViewName, prefab, true);
}

void EquipEnhanceView::Awake() { DoSwitchTab(0); }

void EquipEnhanceView::DoSwitchTab(int tabIdx)
{
    for (size_t k = 0; k < tabs.size(); ++k) {
        // An index that matches no tab, such as -1, hides all pages and leaves all the tab buttons
        // pressable.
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
    ViewStack::CloseStackPopup(ViewName);
}

} // namespace Game
