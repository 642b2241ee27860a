/*
 * Opens a skill panel, scrolls its content into place, and grants the one skill picked. Start
 * measures the scroll and hides the panel through its CanvasGroup; Update polls the mission
 * parameter, and once the panel is shown it moves the content. ShowSkillSelect deals distinct
 * table entries to the cards through _draw, and a card's click returns in OnSelectSkill, which
 * grants the skill and destroys the panel. The group's alpha doubles as the open state, so code
 * that changes it also changes what isShown reports.
 */
#include "battle/choice/older/SkillSelect.h"

#include "battle/choice/SkillConfigLoader.h"
#include "battle/mission/MissionManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/RectTransform.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/roster/PlayerManager.h"
#include "skill/skill/Skill.h"

#include <cmath>
#include <numbers>

QV_REGISTER_TYPE(SkillSelect)

void SkillSelect::Start()
{
    const Engine::ScrollRect* view = scrollView.get();
    if (view != nullptr && view->content && view->viewport) {
        const Engine::RectTransform& content = *view->content;
        _scrollStartPos = content.offsetMin();
        _scrollContentSize = content.rect().height;
        // The distance that brings the content's far end into view: a viewport of 600 and content
        // of 2400 give -1800.
        _scrollEndPos = Engine::Vector2(_scrollStartPos.x, view->viewport->rect().height - _scrollContentSize);
    }
    // Hidden through the group and not by deactivating the object, so that Update keeps running
    // and can open the panel.
    _showCtrl = gameObject()->GetComponent<Engine::CanvasGroup>();
    if (Engine::CanvasGroup* group = _showCtrl.get()) {
        group->alpha = 0.0f;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
}

bool SkillSelect::isShown() const
{
    const Engine::CanvasGroup* group = _showCtrl.get();
    return group != nullptr && group->alpha != 0.0f;
}

void SkillSelect::Update()
{
    // Tested every frame, also while open; ShowSkillSelect ignores the repeats because alpha is no
    // longer 0.
    if (skillPlayerFilter == -1
        && Mission::MissionManager::getInstance()->GetMissionParam(showMissionParam) == showMissionParamValue) {
        ShowSkillSelect();
    }
    if (!isShown()) {
        return;
    }
    _scrollTime += Engine::Time::deltaTime();
    Engine::Vector2 lower = _scrollEndPos;
    if (_scrollTime >= scrollTotalTime) {
        if (Engine::AudioSource* audio = scrollAudio.get(); audio != nullptr && audio->isPlaying()) {
            audio->Stop();
        }
    } else {
        // A quarter sine wave, fast at first and slow at the end: halfway through the time, t is
        // already about 0.71.
        const float t = std::sin(_scrollTime / scrollTotalTime * std::numbers::pi_v<float> / 2.0f);
        lower = _scrollStartPos + (_scrollEndPos - _scrollStartPos) * t;
        if (Engine::AudioSource* audio = scrollAudio.get(); audio != nullptr && !audio->isPlaying()) {
            audio->Play();
        }
    }
    const Engine::ScrollRect* view = scrollView.get();
    if (view != nullptr && view->content) {
        view->content->SetOffsetMin(lower);
        // The content keeps its height.
        view->content->SetOffsetMax(Engine::Vector2(_scrollStartPos.x, _scrollContentSize + lower.y));
    }
}

void SkillSelect::ShowSkillSelect()
{
    Engine::CanvasGroup* group = _showCtrl.get();
    if (group == nullptr || group->alpha != 0.0f) {
        return;
    }
    group->alpha = 1.0f;
    group->interactable = true;
    group->blocksRaycasts = true;
    _draw();
}

void SkillSelect::_draw()
{
    const int filter = skillPlayerFilter;
    std::vector<Game::SkillConfigLoader::SkillRandomInfo> list;
    Game::SkillConfigLoader::LoadConfig(
        skillRandomConfigPath, list, [filter](const Game::SkillConfigLoader::SkillRandomInfo& entry) {
            if (filter < 0 || entry.skill->playerTmplId == filter) {
                return true;
            }
            Engine::Debug::Log("skill " + entry.skillPath + " player " + std::to_string(entry.skill->playerTmplId)
                + " not match show player " + std::to_string(filter));
            return false;
        });
    // Summed after the filter, so it matches the entries left in the list.
    int total = Game::SkillConfigLoader::TotalWeight(list);
    const std::shared_ptr<Game::GameRandom> active = Game::GameLogicGlobal::getInstance()->activeRand();
    // Draws without putting back, so no table entry is dealt twice. When the list runs out, the
    // remaining cards are left as they are.
    for (const Engine::Ref<SkillComponent>& ref : skillComps) {
        if (list.empty()) {
            break;
        }
        const int at = Game::SkillConfigLoader::WeightedWalk(list, active->Range(1, total));
        if (at < 0) {
            continue;
        }
        // A copy, because the erase below would invalidate a reference into the list.
        const Game::SkillConfigLoader::SkillRandomInfo taken = list[static_cast<size_t>(at)];
        list.erase(list.begin() + at);
        // Keeps the range equal to the weights left: taking 3 out of 5, 3, 2 lowers the total from
        // 10 to 7.
        total -= taken.weight;
        if (SkillComponent* card = ref.get()) {
            card->ShowSkill(taken.skill, this);
        }
    }
}

void SkillSelect::OnSelectSkill(const std::shared_ptr<Skill::Skill>& skill)
{
    // One offer gives one skill: the panel lives on while the select sound plays.
    if (_selected || skill == nullptr) {
        return;
    }
    _selected = true;
    // Input is cut but alpha stays, so the panel remains visible and the poll in Update cannot
    // open it again.
    if (Engine::CanvasGroup* group = _showCtrl.get()) {
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    PlayerManager::getInstance()->AddSkill(skill);
    closeSetMissionParam.DoChange();
    Engine::AudioSource* audio = selectAudio.get();
    if (audio != nullptr) {
        audio->Play();
        const Engine::AudioClip* clip = audio->clip.get();
        // The skill and mission change are already applied; only the removal waits for the clip to
        // finish, or for no time when there is no clip.
        Engine::Destroy(gameObject(), clip != nullptr ? clip->length() : 0.0f);
    } else {
        Engine::Destroy(gameObject());
    }
}
