/*
 * Drives the patrol popup from two sides: Awake lays out the hero strip once, and Update runs
 * _update every half second. _update has MgrPatrol recalculate, then draws time, rates and buttons
 * from its save data, and calls _showRewards when the calculation time has moved. Taking the
 * reward goes through MgrPatrol, refreshes the screen and then shows what was granted. The patrol
 * state stays in MgrPatrol; this class keeps just its cells, its timer and the last drawn
 * calculation time.
 */
#include "screens/economy/patrol/PatrolView.h"

#include "account/MgrPlayer.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/config/GameDate.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/MainCanvas.h"
#include "framework/ui/ViewStack.h"
#include "progression/MgrHero.h"
#include "progression/patrol/MgrPatrol.h"
#include "screens/economy/common/ScreenNodes.h"
#include "screens/economy/patrol/PatrolFastUses.h"
#include "screens/economy/patrol/PatrolFastView.h"
#include "screens/economy/patrol/PatrolViewHeroComp.h"
#include "screens/economy/patrol/PatrolViewRewardComp.h"
#include "screens/economy/patrol/PatrolViewStarHint.h"
#include "screens/economy/reward/DropRewardResult.h"

#include <algorithm>

namespace Game {

QV_REGISTER_TYPE(PatrolView)
QV_REGISTER_METHODS(PatrolView, DoClose, DoTakePatrol, DoFastTakePatrol, OnHintStarReward)

namespace {

bool IsRate(const ExtraDropInstance& drop)
{
    return drop.type == ExtraDropInstance::Tp_Coin || drop.type == ExtraDropInstance::Tp_GameExp;
}

} // namespace

void PatrolView::DoShow(const Engine::GameObject* prefab)
{
    ViewStack::OpenStackPopup<PatrolView>(ViewName, prefab, true);
}

void PatrolView::DoClose()
{
    ViewStack::CloseStackPopup(ViewName);
}

void PatrolView::Awake() { _showHeroes(); }

// Adds new cells without removing earlier ones, so it must run once per popup.
void PatrolView::_showHeroes()
{
    Engine::RectTransform* content = heroList.get() != nullptr ? heroList->content.get() : nullptr;
    if (content == nullptr) {
        return;
    }
    MgrHero& heroes = *MgrHero::getInstance();
    MgrPlayer& players = *MgrPlayer::getInstance();
    struct Entry {
        const MgrHero::HeroTemplate* tmpl;
        bool owned;
        int star;
    };
    std::vector<Entry> entries;
    // Ids run from 1 up to and including heroIdMax; gaps without a template are skipped.
    for (int id = 1; id <= heroes.heroIdMax(); ++id) {
        if (const MgrHero::HeroTemplate* tmpl = heroes.GetHeroTemplate(id)) {
            const PlayerData* owned = players.GetPlayerData(id);
            // A hero not owned has no star of its own, so its template's initial star is used for
            // sorting.
            entries.push_back({tmpl, owned != nullptr, owned != nullptr ? owned->star : tmpl->initStar});
        }
    }
    // Owned heroes come first, then higher stars, then lower ids: an owned 2-star, an owned 5-star
    // and an unowned 6-star end up as 5, 2, 6.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.owned != b.owned) {
            return a.owned;
        }
        if (a.star != b.star) {
            return a.star > b.star;
        }
        return a.tmpl->id < b.tmpl->id;
    });
    // Running offset from the left; after the last cell it is the width of the content.
    float sum = 0.0f;
    for (const Entry& e : entries) {
        const Engine::GameObject* prefab = e.owned ? heroCompPrefab.get() : heroCompGrayPrefab.get();
        if (prefab == nullptr) {
            continue;
        }
        Engine::GameObject* obj = MainCanvas::GameInstantiate(prefab, content);
        if (auto* cell = obj->GetComponent<PatrolViewHeroComp>()) {
            cell->DoShow(*e.tmpl);
        }
        ScreenNodes::StackFromLeft(ScreenNodes::RectOf(obj), sum);
    }
    ScreenNodes::SetWidth(content, sum);
}

void PatrolView::Update()
{
    _timeTick -= Engine::Time::deltaTime();
    if (_timeTick <= 0.0f) {
        _timeTick = 0.5f;
        _update();
    }
}

void PatrolView::_update()
{
    MgrPatrol& patrol = *MgrPatrol::getInstance();
    // Must run before the save data is read, so that the rewards and the calculation time below
    // are current.
    patrol.CaculatePatrolReward();
    const MgrPatrol::PatrolRewardDataSave* data = patrol.dataSave();
    if (data == nullptr) {
        return;
    }
    const int32_t now = Utility::GameDate::GetUnixTime();
    // Time stops counting at the maximum: with a maximum of 28800, 30000 seconds since the start
    // show as 28800. The take check below uses this capped value, so the minimum must not exceed
    // the maximum.
    const int32_t elapsed = std::min(now - data->startTime, patrol.GetLastTimeMax());
    Utility::GameUI::SetTextTime(txtTime.get(), elapsed, 3);
    int coin = 0;
    int exp = 0;
    patrol.CaculateStarCoinExp(0, coin, exp);
    Utility::GameUI::SetText(txtCoin.get(), std::nullopt, coin);
    Utility::GameUI::SetText(txtExp.get(), std::nullopt, exp);
    // The reward cells are redrawn just after a new calculation, not on each tick.
    if (data->caculateTime != _lastShowCaculateTime) {
        _lastShowCaculateTime = data->caculateTime;
        _showRewards();
    }
    const bool canTake = elapsed >= patrol.GetLastTimeMin();
    ScreenNodes::SetShown(nodeTake.get(), canTake);
    ScreenNodes::SetShown(nodeCantTake.get(), !canTake);
    if (!canTake) {
        // With a minimum of 600 and 450 seconds elapsed, 150 are shown as left to wait.
        Utility::GameUI::SetTextTime(txtNextTakeTime.get(), patrol.GetLastTimeMin() - elapsed, 3);
    }
    const bool fast = PatrolFastUses::HasAdv() || PatrolFastUses::HasDiamond();
    ScreenNodes::SetShown(nodeFastTake.get(), fast);
    ScreenNodes::SetShown(nodeFastCantTake.get(), !fast);
}

// Works in two passes: the first fills a cell per drop, reusing existing ones, and the second
// places them, since coin and experience go first wherever they stand in the list.
void PatrolView::_showRewards()
{
    Engine::RectTransform* content = rewardList.get() != nullptr ? rewardList->content.get() : nullptr;
    const MgrPatrol::PatrolRewardDataSave* data = MgrPatrol::getInstance()->dataSave();
    if (content == nullptr || data == nullptr) {
        return;
    }
    // Stands in for a missing drop list, so that the code below still hides all old cells.
    const std::vector<ExtraDropInstance> empty;
    const std::vector<ExtraDropInstance>& list = data->dropList ? *data->dropList : empty;
    PatrolViewRewardComp* coinCell = nullptr;
    PatrolViewRewardComp* expCell = nullptr;
    for (size_t i = 0; i < list.size(); ++i) {
        while (_rwdCompList.size() <= i && rewardCompPrefab.get() != nullptr) {
            Engine::GameObject* obj = MainCanvas::GameInstantiate(rewardCompPrefab.get(), content);
            // An entry is added even if the component is missing, which keeps cell i matched to
            // drop i.
            _rwdCompList.emplace_back(obj->GetComponent<PatrolViewRewardComp>());
        }
        PatrolViewRewardComp* cell = i < _rwdCompList.size() ? _rwdCompList[i].get() : nullptr;
        if (cell == nullptr) {
            continue;
        }
        ScreenNodes::SetShown(cell, true);
        cell->DoShow(list[i]);
        if (list[i].type == ExtraDropInstance::Tp_Coin) {
            coinCell = cell;
        } else if (list[i].type == ExtraDropInstance::Tp_GameExp) {
            expCell = cell;
        }
    }
    // Drops of gem, experience, coin are laid out as coin, experience, gem. Should a type occur
    // twice, its last cell takes the front place and the earlier one lines up with the rest.
    float sum = 0.0f;
    ScreenNodes::StackFromLeft(ScreenNodes::RectOf(coinCell), sum);
    ScreenNodes::StackFromLeft(ScreenNodes::RectOf(expCell), sum);
    for (size_t i = 0; i < _rwdCompList.size(); ++i) {
        PatrolViewRewardComp* cell = _rwdCompList[i].get();
        if (cell == nullptr) {
            continue;
        }
        if (i >= list.size()) {
            ScreenNodes::SetShown(cell, false);
        } else if (cell != coinCell && cell != expCell) {
            ScreenNodes::StackFromLeft(ScreenNodes::RectOf(cell), sum);
        }
    }
    ScreenNodes::SetWidth(content, sum);
}

// Gem, coin, experience becomes experience, coin, gem: the rates are reversed, while the others
// keep their order.
std::vector<ExtraDropInstance> PatrolView::OrderForShow(std::vector<ExtraDropInstance> list)
{
    std::vector<ExtraDropInstance> rates;
    std::vector<ExtraDropInstance> others;
    for (const ExtraDropInstance& drop : list) {
        (IsRate(drop) ? rates : others).push_back(drop);
    }
    // Each rate entry goes to the front in turn: the last one moved stands first.
    std::reverse(rates.begin(), rates.end());
    rates.insert(rates.end(), others.begin(), others.end());
    return rates;
}

void PatrolView::DoTakePatrol()
{
    const std::optional<std::vector<ExtraDropInstance>> granted = MgrPatrol::getInstance()->DoTakePatrolReward();
    // Redraws time, rewards and buttons at once instead of waiting for the next tick.
    _update();
    // What was granted, with the heroes' bonuses: nothing shows when nothing was taken.
    if (granted && !granted->empty()) {
        DropRewardResult::Show(OrderForShow(*granted), true);
    }
}

void PatrolView::DoFastTakePatrol() { PatrolFastView::DoShow(fastTakePrefab.get()); }

void PatrolView::OnHintStarReward()
{
    ViewStack* stack = ViewStack::getInstance();
    if (stack == nullptr || starHintPrefab.get() == nullptr || starHintRect.get() == nullptr) {
        return;
    }
    // The callback captures its own copy of the Ref, so it does not need this view when it runs.
    Engine::Ref<Engine::GameObject> prefab = starHintPrefab;
    stack->CreateHintView(
        [prefab](Engine::GameObject* hint) -> Engine::GameObject* {
            Engine::GameObject* content = MainCanvas::GameInstantiate(prefab.get(), hint->transform());
            if (auto* h = content->GetComponent<PatrolViewStarHint>()) {
                h->Show();
            }
            return content;
        },
        ViewStack::ConvertToWorldRect(starHintRect.get()));
}

} // namespace Game
