/*
 * Picks one payment option from a configured table, shows the matching widgets and collects the
 * payment. DoShow loads the table, draws an option into _costInfo and keeps the caller's callback;
 * OnClick then takes diamonds or plays a video, and both routes end in _onSuccess, which runs the
 * callback. An empty _costInfo means nothing is for sale and makes OnClick do nothing. _supplying
 * blocks presses while a top-up or video is open.
 */
#include "battle/choice/StageRandCost.h"

#include "account/MgrAdvertisement.h"
#include "account/MgrDailyAdv.h"
#include "account/MgrLog.h"
#include "battle/result/StageShopDiamond.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "framework/config/ResLoader.h"
#include "framework/run/GameRandom.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/StageFloatStr.h"
#include "progression/ExtraDropMgr.h"
#include "progression/MgrChapter.h"
#include "progression/battlepass/MgrBattlePass.h"

namespace Game {

QV_REGISTER_TYPE(StageRandCost)
QV_REGISTER_METHODS(StageRandCost, OnClick)

void StageRandCost::_loadConfig()
{
    if (_config) {
        return;
    }
    // Filled before reading, so a failed load leaves an empty table: DoShow can still dereference
    // _config, finds no costs, and the file is not read again.
    _config.emplace();
    const Engine::Json doc = Engine::ParseJson(ResLoader::LoadJsonTemplate(configPath));
    if (doc.is_discarded() || !doc.is_object()) {
        Engine::Debug::LogError("cost config " + configPath + " unreadable");
        return;
    }
    try {
        *_config = doc.get<CostInfoCfg>();
    } catch (const std::exception& e) {
        Engine::Debug::LogError("cost config " + configPath + " broken: " + e.what());
    }
}

bool StageRandCost::DoShow(GameRandom& subRand, std::function<void()> cbFunc)
{
    _loadConfig();
    _cbFunc = std::move(cbFunc);
    _costInfo.reset();
    MgrDailyAdv* daily = MgrDailyAdv::getInstance();
    int total = 0;
    for (const CostInfo& option : _config->costs.value_or(std::vector<CostInfo>{})) {
        // An option whose daily allowance is used up is skipped before its weight is added, and
        // takes no draw.
        if (option.HasDailyAdv() && !daily->IsDailyAdvHasAmount(option.condition->param)) {
            continue;
        }
        total += option.weight;
        // A weighted pick in one pass: each option may replace the earlier choice. With weights 10
        // and 30, the second draw is made up to 40 and the second option wins when r is 30 or
        // less.
        const int r = subRand.Range(1, total);
        if (option.weight >= r) {
            _costInfo = option;
        }
    }
    // Nothing to offer: all nodes are hidden and the empty _costInfo keeps OnClick idle, though
    // the callback is already stored.
    if (!_costInfo) {
        for (CostInfoComp& comp : comps) {
            if (Engine::GameObject* node = comp.node.get()) {
                node->SetActive(false);
            }
        }
        return false;
    }
    const bool vip = MgrBattlePass::getInstance()->IsVip();
    for (CostInfoComp& comp : comps) {
        Engine::GameObject* node = comp.node.get();
        if (comp.costType != _costInfo->type) {
            if (node != nullptr) {
                node->SetActive(false);
            }
            continue;
        }
        if (node != nullptr) {
            node->SetActive(true);
        }
        if (Engine::Graphic* txt = comp.txtCondition.get()) {
            const bool daily_ = _costInfo->HasDailyAdv();
            txt->gameObject()->SetActive(daily_);
            if (daily_) {
                Utility::GameUI::SetText(
                    txt, _costInfo->condition->desc, daily->GetDailyAdvAmount(_costInfo->condition->param));
            }
        }
        if (comp.txtCost.get() != nullptr && comp.costType == CostInfo::Tp_Diamond) {
            Utility::GameUI::SetText(comp.txtCost.get(), std::nullopt, _costInfo->value);
        }
        // VIP players see the skip node in place of the video node, matching OnClick, which plays
        // no video for them.
        if (comp.ndAdv.get() != nullptr && comp.ndAdvSkip.get() != nullptr) {
            comp.ndAdvSkip->SetActive(vip);
            comp.ndAdv->SetActive(!vip);
        }
    }
    if (Engine::Animator* animator = GetComponent<Engine::Animator>()) {
        animator->Play(skipShowAnima ? "StageRandCostIdle" : "StageRandCostShow", 0, 0.0f);
    }
    return true;
}

void StageRandCost::OnClick()
{
    // A press while its top-up or video is under way would open a second one.
    if (!_costInfo || _supplying) {
        return;
    }
    // The shop and the video report back later, when this component may be gone, so their
    // callbacks test a Ref.
    const Engine::Ref<StageRandCost> self(this);
    if (_costInfo->type == CostInfo::Tp_Diamond) {
        const int value = _costInfo->value;
        if (!ExtraDropMgr::IsDiamondEnough(value)) {
            _supplying = true;
            onCostSupplyBegin.Invoke();
            StageShopDiamond::Show(
                value - ExtraDropMgr::GetDiamondInLoot(),
                [self] {
                    if (StageRandCost* cost = self.get()) {
                        // Cleared before pressing again, or the guard at the top of OnClick would
                        // return. The second pass checks the balance afresh and charges there.
                        cost->_supplying = false;
                        cost->OnClick();
                    }
                },
                [self] {
                    if (StageRandCost* cost = self.get()) {
                        cost->_supplying = false;
                        cost->onCostSupplyEnd.Invoke();
                    }
                });
            StageFloatStr::Show("not enough diamond");
            return;
        }
        ExtraDropMgr::CostDiamond(value);
        MgrChapter::SaveChapterPauseSeedSelledData();
        // Logged before _onSuccess, which empties _costInfo and with it the param.
        MgrLog::LogDiamondConsume(_costInfo->param);
        _onSuccess();
        return;
    }
    if (_costInfo->type == CostInfo::Tp_Adv) {
        // VIP skips the video, but _onSuccess still uses up one daily amount when the option has
        // that condition.
        if (MgrBattlePass::getInstance()->IsVip()) {
            _onSuccess();
            return;
        }
        _supplying = true;
        onCostSupplyBegin.Invoke();
        MgrAdvertisement::getInstance()->DoAdv(
            _costInfo->param,
            [self] {
                if (StageRandCost* cost = self.get()) {
                    cost->_onSuccess();
                }
            },
            [self] {
                if (StageRandCost* cost = self.get()) {
                    cost->_supplying = false;
                    cost->onCostSupplyEnd.Invoke();
                }
            });
    }
}

void StageRandCost::_onSuccess()
{
    // Reads the condition while _costInfo still holds it; the reset follows.
    if (_costInfo && _costInfo->HasDailyAdv()) {
        MgrDailyAdv::getInstance()->CostDailyAdvAmount(_costInfo->condition->param, true);
    }
    // Paid: a further press before the next show charges nothing.
    _costInfo.reset();
    // Moved out before the call, so a callback that calls DoShow again can store its successor
    // without having it wiped afterwards or replacing the function being run.
    std::function<void()> cb = std::move(_cbFunc);
    _cbFunc = nullptr;
    if (cb) {
        cb();
    }
}

} // namespace Game
