#pragma once
// A cell of the patrol reward list: the reward's widget by type and, for coin and experience,
// the bonus the heroes' patrol stars add.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "progression/ExtraDropInstance.h"

#include <vector>

namespace Game {

class PatrolViewRewardComp : public Engine::Component {
    QV_COMPONENT(PatrolViewRewardComp, Engine::Component, "Game.PatrolViewRewardComp")
    QV_FIELDS(rwdPrefabs, nodeReward, txtAddValue)

public:
    // By reward type - 1; an entry may be empty.
    std::vector<Engine::Ref<Engine::GameObject>> rwdPrefabs;
    Engine::Ref<Engine::RectTransform> nodeReward;
    Engine::Ref<Engine::Graphic> txtAddValue;

    void DoShow(const ExtraDropInstance& drop);
    const ExtraDropInstance& GetDrop() const { return _drop; }

private:
    Engine::Ref<Engine::GameObject> _dropComp;
    ExtraDropInstance _drop;
};

} // namespace Game
