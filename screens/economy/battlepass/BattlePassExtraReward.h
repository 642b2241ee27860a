#pragma once
// The battle pass row of the extra rewards earned by levels past the last reward.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Game {

class BattlePassExtraReward : public Engine::Component {
    QV_COMPONENT(BattlePassExtraReward, Engine::Component, "Game.BattlePassExtraReward")
    QV_FIELDS(txtTaken, txtOpen, ndOpen, rewardHintPrefab, iconExtra)

public:
    Engine::Ref<Engine::Graphic> txtTaken;
    Engine::Ref<Engine::Graphic> txtOpen;
    Engine::Ref<Engine::RectTransform> ndOpen;
    Engine::Ref<Engine::GameObject> rewardHintPrefab;
    Engine::Ref<Engine::Image> iconExtra;

    void DoShow();
    void OnClickExtraReward();

    // Extras earned so far this season.
    static int Earned();
};

} // namespace Game
