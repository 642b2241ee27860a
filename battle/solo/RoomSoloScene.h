#pragma once
// The solo trial: one hero, alone, in a battle scene of its own. The static part starts the trial
// from the hero screens; the component in the solo scene scales the monsters' health to the hero's
// attack when the scene is created, and its quit goes back to the main scene.
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/TypeRegistry.h"

#include <optional>
#include <string>
#include <vector>

namespace Game {

class RoomSoloScene : public Engine::Component {
    QV_COMPONENT(RoomSoloScene, Engine::Component, "Game.RoomSoloScene")
    QV_FIELDS(monsterHpEnhance, conditionValueHpEnhance)

public:
    class RoomEnhanceConfig {
    public:
        // An attack threshold.
        int conditionValue = 0;
        // Per mille.
        int enhanceValue = 0;

        QV_JSON(RoomEnhanceConfig, conditionValue, enhanceValue)
    };

    static inline std::string soloSceneName = "SoloScene";
    // The hero on trial, from the start until the solo scene is created.
    static inline int soloHeroId = 0;

    std::optional<std::vector<RoomEnhanceConfig>> monsterHpEnhance;
    // Extra enhancement per point of attack.
    float conditionValueHpEnhance = 0.0f;

    static void DoSolo(int heroId);
    void DoQuit();

    void Awake() override;

    // The enhancement for a squad whose best attack is `attack`; 0 when no step applies.
    static int HpEnhanceFor(const std::vector<RoomEnhanceConfig>& steps, float perAttack, int attack);
};

} // namespace Game
