#pragma once
// The daily sign-in popup: the days of the current turn, one reward per daily refresh, in order.
#include "account/MgrData.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "screens/economy/gift/DailySignViewComp.h"

#include <vector>

namespace Game {

class DailySignView : public Engine::Component {
    QV_COMPONENT(DailySignView, Engine::Component, "Game.DailySignView")
    QV_FIELDS(showList, compPrefab)

public:
    static constexpr const char* ViewName = "DailySignView";

    Engine::Ref<Engine::ScrollRect> showList;
    Engine::Ref<Engine::GameObject> compPrefab;

    static void DoShow(const Engine::GameObject* prefab);
    void DoClose();

    void OnEnable() override;
    void OnDisable() override;

    const std::vector<Engine::Ref<DailySignViewComp>>& compList() const { return _compList; }

private:
    void _rebuild();
    void _scroll();

    std::vector<Engine::Ref<DailySignViewComp>> _compList;
    MgrData::ListenerId _listener{};
};

} // namespace Game
