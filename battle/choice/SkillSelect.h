#pragma once
// The skill choice between rooms: the battle pauses and the player picks one of a few skills
// drawn from an offer list. The offer depends only on a seed taken from the active generator and
// tagged with the stage and room; a paid re-roll stores its seed under that tag in the run's
// re-roll map, so a resumed run shows the same cards and no second re-roll.
#include "battle/choice/SkillConfigLoader.h"
#include "battle/choice/SkillSelectNode.h"
#include "battle/choice/StageRandCost.h"
#include "battle/mission/MissionObject.h"
#include "engine/TypeRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Graphic.h"
#include "framework/effect/GameShootEffect.h"
#include "framework/ui/HeroRawImage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class SkillSelect : public MissionObject {
    QV_COMPONENT(SkillSelect, MissionObject, "Game.SkillSelect")
    QV_FIELDS(skillRandomConfigPath, skillComps, selectAudio, title, heroRawImage, skillCompDelayAppear, showEffect,
        isCanMultUse, seedSell, skillPlayerFilter)

public:
    static constexpr const char* ViewName = "SkillSelect";

    std::string skillRandomConfigPath;
    std::vector<Engine::Ref<SkillSelectNode>> skillComps;
    Engine::Ref<Engine::AudioSource> selectAudio;
    Engine::Ref<Engine::Graphic> title;
    Engine::Ref<HeroRawImage> heroRawImage;
    // Seconds between two cards appearing.
    float skillCompDelayAppear = 0.5f;
    std::optional<GameShootEffect> showEffect;
    bool isCanMultUse = false;
    Engine::Ref<StageRandCost> seedSell;
    // Below 0 every hero's skills; 0 only squad-wide ones; above 0 only that hero's.
    int skillPlayerFilter = -1;

    SkillSelect();

    // Opens the screen from outside.
    void ShowSkillSelect();
    // A card was clicked.
    void OnSelectSkill(const std::shared_ptr<Skill::Skill>& skill);
    // The re-roll's success.
    void DoSeedSelled();
    // Grants a skill to the squad.
    static void DoSkillSelect(const std::shared_ptr<Skill::Skill>& skill);

    // What every in-battle choice screen does on opening and closing: the battle holds while it
    // is up, and an override a chest or console set for it decides nothing after it.
    static void LockScreen(const char* viewName);
    static void UnlockScreen(const char* viewName);
    // "{stage}_{room}_{seed}", the key of a re-roll in the run's map.
    static std::string SeedTag(uint32_t seed);
    // The titles show the hero's name (with activeOnly, those active in the scene); the image shows
    // the hero.
    static void ShowHero(int playerId, const std::vector<Engine::Ref<Engine::Graphic>>& titles, HeroRawImage* image,
        bool activeOnly = false);
    // As ShowHero; a team-wide skill has no hero to name, and its titles name the squad.
    static void ShowHeroOrSquad(int playerId, const std::vector<Engine::Ref<Engine::Graphic>>& titles,
        HeroRawImage* image, bool activeOnly = false);

    void Awake() override;
    bool IsConditionMatch() override;
    void OnTriggered() override;

    bool isShow() const { return _isShow; }
    uint32_t skillRandomSeed() const { return _skillRandomSeed; }
    const std::string& skillRandomSeedTag() const { return _skillRandomSeedTag; }

private:
    // The number of cards that got a skill.
    int _drawOffer();
    void _close();

    bool _isShow = false;
    uint32_t _skillRandomSeed = 0;
    std::string _skillRandomSeedTag;
};

} // namespace Game
