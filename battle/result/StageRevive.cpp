/*
 * Ties a priced revive offer to a countdown. Awake hooks the price object: its success callback
 * leads to DoRevive, and its supply events hold and restart the clock that Update runs down.
 * DoRevive rebuilds the squad from saved hero records and ends in DoClose, which the time-out and
 * the registered button method reach directly. Callbacks hold the view through a Ref, and _closed
 * lets the closing steps run once.
 */
#include "battle/result/StageRevive.h"

#include "account/MgrPlayer.h"
#include "account/MgrServer.h"
#include "battle/result/StageResultShared.h"
#include "battle/result/StageShopDiamond.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/ui/GameUI.h"
#include "framework/widget/UIDebug.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/buff/PlayerBuffs.h"
#include "hero/roster/PlayerManager.h"
#include "hero/squad/PlayerController.h"
#include "progression/MgrChapter.h"

#include <cmath>
#include <memory>

namespace Game {

QV_REGISTER_TYPE(StageRevive)
QV_REGISTER_METHODS(StageRevive, OnClickDiamond, DoClose)

void StageRevive::Awake()
{
    StageResultShared::OpenView(ViewName);
    const Engine::Ref<StageRevive> self(this);
    if (StageRandCost* cost = randCost.get()) {
        cost->DoShow(*GameLogicGlobal::getInstance()->activeRand(), [self] {
            if (StageRevive* view = self.get()) {
                view->DoRevive();
            }
        });
        // Supply holds the clock, and its end gives back the full time, not the remainder: with
        // 3.2 of 5 seconds used, _timeCount returns to 0.
        _supplyBeginId = cost->onCostSupplyBegin.Add([self] {
            if (StageRevive* view = self.get()) {
                view->_isTimeStop = true;
            }
        });
        _supplyEndId = cost->onCostSupplyEnd.Add([self] {
            if (StageRevive* view = self.get()) {
                view->_timeCount = 0.0f;
                view->_isTimeStop = false;
            }
        });
    }
    _timeLeft = static_cast<int>(std::floor(timeCountDown));
    Utility::GameUI::SetText(txtTimeLeft.get(), std::nullopt, _timeLeft);
    MgrChapter::SaveChapterPauseTinyData();
}

void StageRevive::Update()
{
    if (_closed) {
        return;
    }
    if (!_isTimeStop) {
        _timeCount += Engine::Time::unscaledDeltaTime();
    }
    // Floored, so the number drops as soon as any time has passed: 5 - 0.1 gives 4. At exactly 5
    // seconds t is 0 and the offer still stands; the first frame beyond gives -1 and closes it.
    const int t = static_cast<int>(std::floor(timeCountDown - _timeCount));
    if (t == _timeLeft) {
        return;
    }
    _timeLeft = t;
    Utility::GameUI::SetText(txtTimeLeft.get(), std::nullopt, _timeLeft);
    if (t < 0) {
        DoClose();
    }
}

void StageRevive::OnClickDiamond()
{
    // Stopped: a top-up or a video is already open over this view.
    if (_isTimeStop) {
        return;
    }
    // Set before Show, which runs the close callback at once when the popup cannot open. Set
    // afterwards, the flag would stay on and hold the countdown for good.
    _isTimeStop = true;
    const Engine::Ref<StageRevive> self(this);
    StageShopDiamond::Show(0, nullptr, [self] {
        if (StageRevive* view = self.get()) {
            view->_timeCount = 0.0f;
            view->_isTimeStop = false;
        }
    });
}

void StageRevive::DoRevive()
{
    // A success callback that comes after closing revives nobody and counts nothing.
    if (_closed) {
        return;
    }
    MgrServer::getInstance()->CommitAction("Chapter_Revive", "");
    PlayerManager& roster = *PlayerManager::getInstance();
    PlayerController* squad = PlayerController::getInstance();
    // A copy: AddPlayer replaces the slots while we walk them.
    const PlayerManager::Players players = roster.GetPlayers();
    // The buffs outlive this view: one copy of the list, each buff holding a handle into it.
    const auto buffList = std::make_shared<const std::vector<Skill::BuffTmplData>>(reviveBuffs);
    for (size_t i = 0; i < players.size(); ++i) {
        // Slots count from 0 and ids from 1: slot 0 uses saved record 1 and the template player1.
        // A slot lacking one of these is skipped and the rest go on.
        const int id = static_cast<int>(i) + 1;
        const PlayerData* saved = MgrPlayer::getInstance()->GetPlayerData(id);
        if (players[i] == nullptr || saved == nullptr || squad == nullptr) {
            continue;
        }
        const Engine::GameObject* tmpl = Engine::Resources::LoadTemplate("player" + std::to_string(id));
        if (tmpl == nullptr) {
            continue;
        }
        Engine::GameObject* hero = Engine::Instantiate(tmpl, squad->playerMoveCenter, Engine::Math::Identity());
        PlayerCtrl* ctrl = hero->GetComponent<PlayerCtrl>();
        if (ctrl == nullptr) {
            continue;
        }
        std::shared_ptr<PlayerInfo> record = PlayerInfo::Create(*saved, false);
        ctrl->logic.info = record;
        ctrl->Initialize();
        if (record->buffs != nullptr) {
            for (const Skill::BuffTmplData& buff : *buffList) {
                // The handle points at one element but shares ownership of the whole list, so the
                // element lives as long as the handle does.
                record->buffs->CreateBuff(buff, {}, nullptr, std::shared_ptr<const Skill::BuffTmpl>(buffList, &buff));
            }
        }
        roster.AddPlayer(record);
        squad->PlayerJoin(hero, true);
    }
    if (squad != nullptr) {
        squad->InitPlayerToWish();
    }
    // Noted before DoClose, because the save is made in there.
    GameLogicGlobal::getInstance()->reviveMissionCount = GameLogicGlobal::getInstance()->missionCount;
    DoClose();
}

void StageRevive::DoClose()
{
    // Several paths end here; the guard keeps one offer from raising reviveCount twice.
    if (_closed) {
        return;
    }
    _closed = true;
    GameLogicGlobal::getInstance()->reviveCount += 1;
    MgrChapter::SaveChapterPauseTinyData();
    if (PlayerController* squad = PlayerController::getInstance()) {
        squad->DoGameUnlock();
    }
    UIDebug::DebugViewClose(ViewName);
    Engine::Destroy(gameObject());
}

void StageRevive::OnDestroy()
{
    if (StageRandCost* cost = randCost.get()) {
        cost->onCostSupplyBegin.Remove(_supplyBeginId);
        cost->onCostSupplyEnd.Remove(_supplyEndId);
    }
}

} // namespace Game
