/*
 * Declares the popup and the tab table it works from, where a tab's position in the vector is the
 * index that DoSwitchTab expects.
 */
#pragma once
// The whole-screen equipment enhance popup: tab pages for fusing, dismantling and the shop.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Button.h"

#include <vector>

namespace Game {

class EquipEnhanceView : public Engine::Component {
    QV_COMPONENT(EquipEnhanceView, Engine::Component, "Game.EquipEnhanceView")
    QV_FIELDS(tabs)

public:
    static constexpr const char* ViewName = "EquipEnhanceView";

    // Pairs a page with the button that opens it. Either may be absent, and the switch then skips
    // that half.
    class TabInfo {
    public:
        Engine::Ref<Engine::Transform> node;
        Engine::Ref<Engine::Button> tabBt;

        QV_JSON(TabInfo, node, tabBt)
    };

    std::vector<TabInfo> tabs;

    static EquipEnhanceView* DoShow(const Engine::GameObject* prefab);
    void DoSwitchTab(int tabIdx);
    void DoClose();

    void Awake() override;
};

} // namespace Game
