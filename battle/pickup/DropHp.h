#pragma once
// A heart: heals every active hero by a share of its maximum health.
#include "battle/pickup/DropBehaviour.h"
#include "battle/pickup/DropFlyInfo.h"
#include "framework/audio/GameAudio.h"
#include "framework/effect/GameEffect.h"

#include <optional>
#include <vector>

namespace Game {

class DropHp : public DropBehaviour {
    QV_COMPONENT(DropHp, DropBehaviour, "Game.DropHp")
    QV_FIELDS(value, enhanceId, addHpEffects, addHpAudio, flyInfo)

public:
    // Per mille of the maximum health.
    int value = 1000;
    // Above 0: the hero's drop-value enhancement under this key raises the share.
    int enhanceId = 0;
    std::optional<std::vector<GameEffect>> addHpEffects;
    Engine::Ref<Utility::GameAudio> addHpAudio;
    DropFlyInfo flyInfo;

protected:
    void OnTouch() override;
};

} // namespace Game
