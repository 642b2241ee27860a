/*
 * Runs a pick-one skill offer and holds the helpers that the other choice screens call. Opening
 * locks the battle, takes the seed from the active generator, swaps it for a stored re-roll seed
 * if there is one, and draws the cards. A card click ends in OnSelectSkill, which grants the skill
 * and closes; a paid re-roll goes through DoSeedSelled, which changes the seed and draws again.
 * _isShow guards both paths against calls that come after closing.
 */
#include "battle/choice/SkillSelect.h"

#include "account/MgrLang.h"
#include "account/MgrLog.h"
#include "battle/mission/MissionAwakeParam.h"
#include "battle/ui/GuideSkill.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/ui/GameUI.h"
#include "framework/widget/UIDebug.h"
#include "hero/roster/PlayerManager.h"
#include "hero/squad/PlayerController.h"
#include "progression/MgrChapter.h"
#include "progression/MgrHero.h"
#include "skill/skill/Skill.h"

namespace Game {

QV_REGISTER_TYPE(SkillSelect)

SkillSelect::SkillSelect() { _useActive = true; }

void SkillSelect::Awake()
{
    MissionObject::Awake();
    RegisterDirectTrigger(DirectTriggerTagDropUI, this);
}

void SkillSelect::ShowSkillSelect()
{
    if (_isShow) {
        return;
    }
    // Set before the check so that IsConditionMatch passes even when the conditions do not.
    _isShow = true;
    OnCheckTrigger(GameLogicGlobal::getInstance()->timeCount);
}

bool SkillSelect::IsConditionMatch()
{
    if (conditions && !conditions->empty() && MissionObject::IsConditionMatch(conditions)) {
        MissionAwakeParam& awake = *MissionAwakeParam::getInstance();
        const int joinPlayer = awake.GetParam(MissionAwakeParam::JoinPlayerId);
        if (joinPlayer > 0) {
            skillPlayerFilter = joinPlayer;
            // A joining hero narrows the offer to that hero's skills. The parameter is used up
            // before ShowSkillSelect, so a nested condition check reads 0 and does not come back
            // into this branch.
            awake.SetParam(MissionAwakeParam::JoinPlayerId, 0);
            ShowSkillSelect();
        }
        return true;
    }
    return _isShow;
}

void SkillSelect::OnTriggered()
{
    LockScreen(ViewName);
    _isShow = true;
    GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    const std::shared_ptr<GameRandom> active = g.activeRand();
    _skillRandomSeed = active->randSeed();
    // The tag is built from the seed before any re-roll. Building it from the stored seed would
    // give another key, and the re-roll would not be found on resuming.
    _skillRandomSeedTag = SeedTag(_skillRandomSeed);
    StageRandCost* cost = seedSell.get();
    if (const uint32_t* stored = g.seedSelled.Find(_skillRandomSeedTag)) {
        _skillRandomSeed = *stored;
        if (cost != nullptr) {
            cost->gameObject()->SetActive(false);
        }
    } else if (cost != nullptr) {
        cost->gameObject()->SetActive(true);
        const Engine::Ref<SkillSelect> self(this);
        // The price gets the generator before _drawOffer reseeds it, so moving this call below the
        // draw would hand it a different state.
        cost->DoShow(*active, [self] {
            if (SkillSelect* select = self.get()) {
                select->DoSeedSelled();
            }
        });
    }
    if (_drawOffer() == 0) {
        // Nothing to pick would hold the battle for ever: close as if passed.
        Engine::Debug::LogWarning("SkillSelect " + skillRandomConfigPath + " offers no skill");
        _close();
        return;
    }
    if (skillPlayerFilter > 0) {
        ShowHero(skillPlayerFilter, {title}, heroRawImage.get());
        if (showEffect) {
            showEffect->Play();
        }
    }
}

int SkillSelect::_drawOffer()
{
    const int filter = skillPlayerFilter;
    const std::string path = skillRandomConfigPath;
    std::vector<SkillConfigLoader::SkillRandomInfo> list;
    // An entry's skill is already loaded when the filter runs, so it can be read without a null
    // check.
    SkillConfigLoader::LoadConfig(path, list, [filter, path](const SkillConfigLoader::SkillRandomInfo& entry) {
        if (filter < 0 || entry.skill->playerTmplId == filter) {
            return true;
        }
        Engine::Debug::Log("skill " + path + " player " + std::to_string(entry.skill->playerTmplId)
            + " not match show player " + std::to_string(filter));
        return false;
    });
    int total = SkillConfigLoader::TotalWeight(list);
    const std::shared_ptr<GameRandom> active = GameLogicGlobal::getInstance()->activeRand();
    // The offer's own seed, left advanced: the next offer's seed comes from here.
    active->SetRandSeed(_skillRandomSeed);
    // The first card also waits one step: at 0.5 the cards appear after 0.5, 1.0 and 1.5 seconds.
    float delay = skillCompDelayAppear;
    int shown = 0;
    for (const Engine::Ref<SkillSelectNode>& ref : skillComps) {
        if (list.empty()) {
            break;
        }
        SkillSelectNode* card = ref.get();
        // The number is drawn before the slot is checked, so an empty card slot still uses one up,
        // while its skill stays available to later slots.
        const int r = active->Range(1, total);
        const int at = SkillConfigLoader::WeightedWalk(list, r);
        if (at < 0 || card == nullptr) {
            continue;
        }
        // Copied because the erase below would invalidate a reference into the list.
        const SkillConfigLoader::SkillRandomInfo taken = list[static_cast<size_t>(at)];
        list.erase(list.begin() + at);
        card->ShowSkill(taken.skill, this, delay);
        Engine::Debug::Log("SkillSelect offers " + taken.skill->skillPath);
        // Cards are drawn without replacement: from weights 5, 3, 2, taking the 3 lowers the range
        // from 10 to 7, matching what is left in the list.
        total -= taken.weight;
        delay += skillCompDelayAppear;
        ++shown;
    }
    return shown;
}

void SkillSelect::DoSeedSelled()
{
    if (!_isShow) {
        return;
    }
    _skillRandomSeed = GameRandom::NextSeed(_skillRandomSeed);
    // Stored under the first seed's tag while _skillRandomSeed moves on; OnTriggered looks up that
    // same tag and hides the seller when it finds it.
    GameLogicGlobal::getInstance()->seedSelled.Set(_skillRandomSeedTag, _skillRandomSeed);
    if (StageRandCost* cost = seedSell.get()) {
        cost->gameObject()->SetActive(false);
    }
    _drawOffer();
    // Saved after the map is updated, so the save can include the new seed.
    MgrChapter::SaveChapterPauseSeedSelledData();
}

void SkillSelect::DoSkillSelect(const std::shared_ptr<Skill::Skill>& skill)
{
    PlayerManager::getInstance()->AddSkill(skill);
    GuideSkill::ShowIfPresent(skill);
}

// Each opening needs one matching UnlockScreen; the closing methods check _isShow or run once per
// opening to keep the pair even. Without a squad only the view is reported.
void SkillSelect::LockScreen(const char* viewName)
{
    if (PlayerController* squad = PlayerController::getInstance()) {
        squad->DoGameLock();
    }
    UIDebug::DebugViewOpen(viewName);
}

void SkillSelect::UnlockScreen(const char* viewName)
{
    if (PlayerController* squad = PlayerController::getInstance()) {
        squad->DoGameUnlock();
    }
    UIDebug::DebugViewClose(viewName);
}

std::string SkillSelect::SeedTag(uint32_t seed)
{
    const GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    // Stage 2, room 5 and seed 77 give "2_5_77", so an equal seed in another room gets its own
    // key.
    return std::to_string(g.missionCount) + "_" + std::to_string(g.roomCount) + "_" + std::to_string(seed);
}

void SkillSelect::ShowHero(
    int playerId, const std::vector<Engine::Ref<Engine::Graphic>>& titles, HeroRawImage* image, bool activeOnly)
{
    // An unknown hero leaves the titles as they were, but the image is still asked to show the id.
    if (const MgrHero::HeroTemplate* hero = MgrHero::getInstance()->GetHeroTemplate(playerId)) {
        for (const Engine::Ref<Engine::Graphic>& ref : titles) {
            Engine::Graphic* title = ref.get();
            if (title != nullptr && (!activeOnly || title->gameObject()->activeInHierarchy())) {
                Utility::GameUI::SetText(title, std::nullopt, MgrLang::GetDesc(hero->name));
            }
        }
    }
    if (image != nullptr) {
        image->ShowPlayer(playerId);
    }
}

void SkillSelect::ShowHeroOrSquad(
    int playerId, const std::vector<Engine::Ref<Engine::Graphic>>& titles, HeroRawImage* image, bool activeOnly)
{
    ShowHero(playerId, titles, image, activeOnly);
    // A missing template is what counts as team-wide here, not the sign of the id.
    if (MgrHero::getInstance()->GetHeroTemplate(playerId) != nullptr) {
        return;
    }
    for (const Engine::Ref<Engine::Graphic>& ref : titles) {
        Engine::Graphic* title = ref.get();
        if (title != nullptr && (!activeOnly || title->gameObject()->activeInHierarchy())) {
            Utility::GameUI::SetText(title, std::nullopt, MgrLang::GetDesc("SkillTeamWide"));
        }
    }
}

void SkillSelect::OnSelectSkill(const std::shared_ptr<Skill::Skill>& skill)
{
    // Closing clears _isShow, so a second click on a card cannot grant another skill.
    if (!_isShow || skill == nullptr) {
        return;
    }
    DoSkillSelect(skill);
    Engine::Debug::Log("SkillSelect picked " + skill->skillPath);
    MgrLog::LogSkillSelect(skill->skillPath);
    _close();
}

void SkillSelect::_close()
{
    UnlockScreen(ViewName);
    for (const Engine::Ref<SkillSelectNode>& ref : skillComps) {
        if (SkillSelectNode* card = ref.get()) {
            card->HideSkill();
        }
    }
    // Cleared before the base trigger step, so whatever that step runs sees the screen as closed.
    _isShow = false;
    MissionObject::OnTriggered();
    // A reusable screen stays in the scene and can open again; it skips the sound as well as the
    // destruction.
    if (isCanMultUse) {
        return;
    }
    Engine::AudioSource* audio = selectAudio.get();
    if (audio != nullptr && audio->clip.get() != nullptr) {
        audio->Play();
        // Destruction waits for the clip's length, so the sound is not cut off with its object.
        Engine::Destroy(gameObject(), audio->clip->length());
    } else {
        Engine::Destroy(gameObject());
    }
}

} // namespace Game
