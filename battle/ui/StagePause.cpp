/*
 * Holds the battle while the pause view exists and lets it go on one of two ways out. Awake takes
 * the game lock and builds the skill list; the lock then has to be given back through _releaseLock
 * before the view is destroyed. Resume does this after the closing animation, home after the
 * player confirms. Both ways can overlap, so each holds the view by a Ref and checks it before
 * going on.
 */
#include "battle/ui/StagePause.h"

#include "battle/result/StageResultShared.h"
#include "battle/ui/StagePauseHeroComp.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/anim/Animator.h"
#include "framework/ui/MainCanvas.h"
#include "framework/ui/StageAlert.h"
#include "framework/widget/UIDebug.h"
#include "hero/roster/PlayerManager.h"
#include "hero/squad/PlayerController.h"
#include "progression/MgrChapter.h"
#include "progression/MgrHero.h"
#include "skill/skill/Skill.h"

#include <map>
#include <vector>

using namespace Engine;

namespace Game {

QV_REGISTER_TYPE(StagePause)
QV_REGISTER_METHODS(StagePause, DoResume, DoHome)

void StagePause::Awake()
{
    if (PlayerController* squad = PlayerController::getInstance()) {
        squad->DoGameLock();
        _isLocked = true;
    }
    UIDebug::DebugViewOpen(DebugName);
    _showSkills();
}

void StagePause::_releaseLock()
{
    // Gives back only a lock that Awake really took, and only once: the flag is cleared first, so
    // a second call leaves the squad's lock alone.
    if (_isLocked) {
        _isLocked = false;
        if (PlayerController* squad = PlayerController::getInstance()) {
            squad->DoGameUnlock();
        }
    }
    UIDebug::DebugViewClose(DebugName);
}

void StagePause::_showSkills()
{
    std::map<int, std::vector<std::shared_ptr<Skill::Skill>>> groups;
    for (const auto& skill : PlayerManager::getInstance()->skills()) {
        // Skills without an icon are not listed, so a hero who has only such skills gets no row.
        if (skill != nullptr && skill->skillIcon() > 0) {
            groups[skill->playerTmplId].push_back(skill);
        }
    }
    ScrollRect* list = skillList.get();
    RectTransform* content = list != nullptr ? list->content.get() : nullptr;
    const GameObject* tmpl = playerSkillCompPrefab.get();
    if (content == nullptr || tmpl == nullptr) {
        Debug::LogError("StagePause has no skill list");
        return;
    }
    const int heroIdMax = MgrHero::getInstance()->heroIdMax();
    float top = 0.0f;
    // Team skills (key 0) first, then by hero id; keys past the highest hero id are left out.
    for (const auto& [key, skills] : groups) {
        if (key < 0 || key > heroIdMax) {
            continue;
        }
        GameObject* row = MainCanvas::GameInstantiate(tmpl, content);
        if (row == nullptr) {
            continue;
        }
        if (StagePauseHeroComp* comp = row->GetComponent<StagePauseHeroComp>()) {
            comp->Show(key, skills);
        }
        if (auto* rect = dynamic_cast<RectTransform*>(row->transform())) {
            // Rows stack downwards from the top: two rows of height 150 sit at 0 and -150, and the
            // content becomes 300 high. The height is read after Show has filled the row.
            rect->SetAnchoredPosition(Vector2(0.0f, -top));
            top += rect->rect().height;
        }
    }
    content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, top);
}

void StagePause::DoResume()
{
    if (_isResuming) {
        return;
    }
    _isResuming = true;
    static_cast<void>(_doResume());
}

Task<> StagePause::_doResume()
{
    // The object can be destroyed during the wait, so after it only this Ref may be used to reach
    // the view, not the members directly.
    const Ref<StagePause> self(this);
    if (Animator* anim = gameObject()->GetComponent<Animator>()) {
        anim->SetBool("isClose", true);
    }
    // Real time: the lock holds the time scale at 0.
    co_await Delay{ResumeWait};
    // The view may have gone with its scene meanwhile; then there is nothing to let go.
    StagePause* alive = self.get();
    if (alive == nullptr) {
        co_return;
    }
    alive->_releaseLock();
    Destroy(alive->gameObject());
}

void StagePause::DoHome()
{
    if (StageResultShared::IsResultViewUp()) {
        return;
    }
    const Ref<StagePause> self(this);
    StageAlert::ShowConfirm("PauseTitle", "PauseDesc", [self] {
        if (StagePause* alive = self.get()) {
            alive->_onHomeConfirmed();
        }
    }, [] {});
}

void StagePause::_onHomeConfirmed()
{
    _releaseLock();
    // The run completed while the confirmation was open: leaving would complete it again.
    if (StageResultShared::IsResultViewUp()) {
        Destroy(gameObject());
        return;
    }
    // Leaving is not an abandon: the lose view applies the loot and gives experience.
    MgrChapter::ChapterResultValue = MgrChapter::ChapterResult_Exit;
    // The lose view is created after the result value is set, so its start-up code already finds
    // it. It goes under this view's parent, not under the view itself, which is destroyed next.
    if (const GameObject* lose = losePrefab.get()) {
        MainCanvas::GameInstantiate(lose, transform()->parent());
    } else {
        Debug::LogError("StagePause has no lose view");
    }
    Destroy(gameObject());
}

} // namespace Game
