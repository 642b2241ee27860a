#pragma once
// Plays the effects of a hero join: an unlock, a new skill for a hero already fighting, or the
// join itself.
#include "battle/join/MissionRandJoin.h"
#include "battle/mission/MissionObject.h"
#include "engine/TypeRegistry.h"
#include "framework/effect/GameEffect.h"

#include <optional>

namespace Game {

class MissionRandJoinEffect : public MissionObject {
    QV_COMPONENT(MissionRandJoinEffect, MissionObject, "Game.MissionRandJoinEffect")
    QV_FIELDS(randJoiner, unlockEffect, newSkillEffect, joinEffect, effectPositionDelta)

public:
    Engine::Ref<MissionRandJoin> randJoiner;
    std::optional<GameEffect> unlockEffect;
    std::optional<GameEffect> newSkillEffect;
    std::optional<GameEffect> joinEffect;
    Engine::Vector3 effectPositionDelta{0.0f};

    void OnTriggered() override;

private:
    void _play(std::optional<GameEffect>& effect, const Engine::Transform& at, const char* what, int heroId);
};

} // namespace Game
