#pragma once
// A room console: no unlock bar; it opens when a hero is near and its open conditions hold, and
// its open animation's "DoOpen" event leads to the choice screen.
#include "battle/mission/TriggerCondition.h"
#include "battle/mission/TriggerOperation.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "framework/effect/GameShootEffect.h"

#include <memory>
#include <optional>
#include <vector>

namespace Game {

class GameRandom;

class DropCaozuotai : public Engine::Component {
    QV_COMPONENT(DropCaozuotai, Engine::Component, "Game.DropCaozuotai")
    QV_FIELDS(appearEffects, touchRadius, appearOperation, openCondition, openingOperation, openOperation, isRoomOpenWait)

public:
    GameShootEffect appearEffects;
    float touchRadius = 1.0f;
    std::optional<std::vector<TriggerOperation>> appearOperation;
    std::optional<std::vector<TriggerCondition>> openCondition;
    std::optional<std::vector<TriggerOperation>> openingOperation;
    std::optional<std::vector<TriggerOperation>> openOperation;
    bool isRoomOpenWait = false;

    void Awake() override;
    void Update() override;

    bool waitForTouch() const { return _waitForTouch; }

private:
    Engine::Ref<Engine::Animator> _animator;
    bool _waitForTouch = false;
    std::shared_ptr<GameRandom> _randSeed;
};

} // namespace Game
