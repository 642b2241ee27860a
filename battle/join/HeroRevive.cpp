/*
 * Opens for the hero id held in _showPlayerId: it locks the screen, fills in the name, model and
 * skill cards, and starts the animation. The base class trigger is held back until DoClose, which
 * releases the lock, hides the cards and frees the screen for another hero.
 */
#include "battle/join/HeroRevive.h"

#include "account/MgrLang.h"
#include "battle/choice/SkillConfigLoader.h"
#include "battle/choice/SkillSelect.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/anim/Animator.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/ui/GameUI.h"
#include "progression/MgrHero.h"
#include "skill/skill/Skill.h"

namespace Game {

QV_REGISTER_TYPE(HeroRevive)
QV_REGISTER_METHODS(HeroRevive, DoClose)

void HeroRevive::OnTriggered()
{
    if (_showPlayerId == 0) {
        return;
    }
    SkillSelect::LockScreen(ViewName);
    _isOpen = true;
    Engine::Debug::Log("HeroRevive shows hero " + std::to_string(_showPlayerId));
    _drawSkills();
    if (const MgrHero::HeroTemplate* hero = MgrHero::getInstance()->GetHeroTemplate(_showPlayerId)) {
        Utility::GameUI::SetText(title.get(), std::nullopt, MgrLang::GetDesc(hero->name));
        if (HeroRawImage* image = heroRawImage.get()) {
            image->ShowPlayer(_showPlayerId);
        }
        if (showEffect) {
            showEffect->Play();
        }
    }
    if (Engine::Animator* animator = GetComponent<Engine::Animator>()) {
        animator->Play("HeroRevive", -1, 0.0f);
    }
}

void HeroRevive::_drawSkills()
{
    // Local copies let the filter capture values and not the component. A negative hero id lets
    // all entries through.
    const int hero = _showPlayerId;
    const std::string path = skillRandomConfigPath;
    std::vector<SkillConfigLoader::SkillRandomInfo> list;
    SkillConfigLoader::LoadConfig(path, list, [hero, path](const SkillConfigLoader::SkillRandomInfo& entry) {
        if (hero < 0 || entry.skill->playerTmplId == hero) {
            return true;
        }
        Engine::Debug::Log("skill " + path + " player " + std::to_string(entry.skill->playerTmplId) +
                           " not match show player " + std::to_string(hero));
        return false;
    });
    int total = SkillConfigLoader::TotalWeight(list);
    // The active generator as it is: the cards only show, nothing is granted.
    GameRandom& rand = *GameLogicGlobal::getInstance()->activeRand();
    // Weighted draw without replacement. With weights 3, 5 and 2 the total is 10 and r lies in 0
    // to 9; r = 4 passes the first entry, becomes 1, and stops at the second because 5 > 1.
    for (const Engine::Ref<SkillSelectNode>& ref : skillComps) {
        if (list.empty() || total <= 0) {
            break;
        }
        int r = rand.Range(0, total - 1);
        size_t at = 0;
        for (; at < list.size(); ++at) {
            if (list[at].weight > r) {
                break;
            }
            r -= list[at].weight;
        }
        if (at >= list.size()) {
            break;
        }
        const SkillConfigLoader::SkillRandomInfo taken = list[at];
        // Entry and weight leave together, so total stays the sum of what is left and no entry
        // fills two cards. This happens even when the card reference is empty, so an empty slot
        // still uses up a draw and an entry.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
        total -= taken.weight;
        if (SkillSelectNode* card = ref.get()) {
            card->ShowSkill(taken.skill);
        }
    }
}

void HeroRevive::DoClose()
{
    // A repeated close must not unlock or trigger a second time.
    if (!_isOpen) {
        return;
    }
    _isOpen = false;
    SkillSelect::UnlockScreen(ViewName);
    for (const Engine::Ref<SkillSelectNode>& ref : skillComps) {
        if (SkillSelectNode* card = ref.get()) {
            card->HideSkill();
        }
    }
    // While this is positive _show ignores new heroes, so it is cleared before the base trigger
    // runs.
    _showPlayerId = 0;
    MissionObject::OnTriggered();
    if (!isCanMultUse) {
        Engine::Destroy(gameObject());
    }
}

} // namespace Game
