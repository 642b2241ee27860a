#pragma once
// Places a gene object: when its list can offer a skill, a super gene object (a touch object)
// that hands that skill to the gene skill screen as it opens, else a normal gene object.
#include "battle/choice/SkillConfigLoader.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "framework/run/GameRandom.h"

#include <optional>
#include <string>

namespace Game {

class DropChaojijiyinyaoji : public Engine::Component {
    QV_COMPONENT(DropChaojijiyinyaoji, Engine::Component, "Game.DropChaojijiyinyaoji")
    QV_FIELDS(skillRandomConfigPath, cjjyyjPrefab, jyyjPrefab, diamondBuyCost, diamondBuyProbility)

public:
    static constexpr int ProbilityRange = 10000;

    std::string skillRandomConfigPath;
    // Carries a DropTouchObject.
    Engine::Ref<Engine::GameObject> cjjyyjPrefab;
    Engine::Ref<Engine::GameObject> jyyjPrefab;
    int diamondBuyCost = 10;
    // Out of 10000.
    int diamondBuyProbility = 5000;

    void Awake() override;

    const std::optional<SkillConfigLoader::SkillRandomInfo>& skillResult() const { return _skillResult; }

private:
    std::optional<SkillConfigLoader::SkillRandomInfo> _skillResult;
    GameRandom _randSeed;
};

} // namespace Game
