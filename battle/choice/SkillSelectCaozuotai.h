#pragma once
// The skill console: the player takes a fixed skill or a random draw whose quality band drives
// the animation. A random result can be re-drawn once per stage, room and seed for a price; the
// re-draw keeps to the good band.
#include "battle/choice/ChoiceScreen.h"
#include "battle/choice/SkillComp.h"
#include "battle/choice/SkillConfigLoader.h"
#include "battle/choice/StageRandCost.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "framework/audio/GameAudio.h"
#include "framework/effect/GameShootEffect.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Game {

class SkillSelectCaozuotai : public ChoiceScreen {
    QV_COMPONENT(SkillSelectCaozuotai, ChoiceScreen, "Game.SkillSelectCaozuotai")
    QV_FIELDS(skillRandomConfigPath, skillConfigPath, showEffect, randResult, isCanMultUse, randGoodAudio, randBadAudio,
        seedSell)

public:
    static constexpr const char* ViewName = "SkillSelectCaozuotai";
    static constexpr const char* AppearState = "SkillSelectCaozuotaiAppear";

    std::string skillRandomConfigPath;
    // The fixed skill.
    std::string skillConfigPath;
    std::optional<GameShootEffect> showEffect;
    Engine::Ref<SkillComp> randResult;
    bool isCanMultUse = false;
    Engine::Ref<Utility::GameAudio> randGoodAudio;
    Engine::Ref<Utility::GameAudio> randBadAudio;
    Engine::Ref<StageRandCost> seedSell;

    void ClickConstSkill();
    void ClickRandSkill();
    // The paid re-draw's success.
    void DoRandRestart();
    void DoClose();

    void Awake() override;
    void OnTriggered() override;

    bool isCanClose() const { return _isCanClose; }
    bool isSeedCanSell() const { return _isSeedCanSell; }
    const std::optional<SkillConfigLoader::SkillRandomInfo>& rdResultSkill() const { return _rdResultSkill; }

private:
    std::optional<SkillConfigLoader::SkillRandomInfo> _randSkill() const;
    void _showRandResult();
    void _clearBands();

    Engine::Ref<Engine::Animator> _animator;
    uint32_t _skillRandomSeed = 0;
    std::string _skillRandomSeedTag;
    bool _isSeedCanSell = false;
    bool _isCanClose = false;
    // 0 any band, else only entries of that good level.
    int _randGoodLevel = 0;
    std::optional<SkillConfigLoader::SkillRandomInfo> _rdResultSkill;
};

} // namespace Game
