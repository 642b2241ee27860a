/*
 * Shows the current milestone of the chapter reward ladder, grants it plain or multiplied after an
 * advertisement, and moves on to the next one. MgrChapterReward owns the ladder position, while
 * _rewardTmpl is the milestone on screen. _status drives the display: a take goes from Sta_Normal
 * to Sta_RewardFly, then through Sta_Anima back to Sta_Normal if a milestone follows, else to
 * Sta_Destroy. DoTake and DoAdv act only in Sta_Normal, and each _update method hides or skips its
 * part in the states it does not serve.
 */
#include "screens/campaign/chapter/ChapterReward.h"

#include "account/MgrAdvertisement.h"
#include "account/MgrPlayer.h"
#include "account/MgrRoot.h"
#include "account/MgrServer.h"
#include "engine/Transform.h"
#include "framework/container/Int32.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/runtime/GameCustomEvent.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/ViewStack.h"
#include "progression/ExtraDropContainer.h"
#include "screens/economy/reward/DropRewardResult.h"

namespace Game {

QV_REGISTER_TYPE(ChapterReward)
QV_REGISTER_METHODS(ChapterReward, DoClose, DoTake, DoAdv)

namespace {

void SetShown(Engine::Component* c, bool shown)
{
    if (c != nullptr) {
        c->gameObject()->SetActive(shown);
    }
}

// A missing button, or one whose transform is no RectTransform, reads as (0, 0); SetAnchoredPos
// skips the same cases.
Engine::Vector2 AnchoredPos(Engine::Button* bt)
{
    const auto* rect = bt != nullptr ? dynamic_cast<const Engine::RectTransform*>(bt->transform()) : nullptr;
    return rect != nullptr ? rect->anchoredPosition() : Engine::Vector2(0.0f, 0.0f);
}

void SetAnchoredPos(Engine::Button* bt, Engine::Vector2 pos)
{
    if (auto* rect = bt != nullptr ? dynamic_cast<Engine::RectTransform*>(bt->transform()) : nullptr) {
        rect->SetAnchoredPosition(pos);
    }
}

} // namespace

void ChapterReward::DoOpen(const Engine::GameObject* prefab)
{
    if (ViewStack* stack = ViewStack::getInstance(); stack != nullptr && prefab != nullptr) {
        stack->PushSecondaryView(ViewName, prefab, nullptr);
    }
}

void ChapterReward::Awake()
{
    if (Engine::Animator* anima = tmplNodeAnima.get()) {
        Utility::GameCustomEvent* relay = Utility::GameCustomEvent::GetGameCustomEvent(anima->gameObject());
        // The relay's callback resolves the ref when the event fires, so an animation that ends
        // after the screen is gone is ignored.
        Engine::Ref<ChapterReward> self(this);
        relay->RegisterEvent("DoEnd", [self] {
            if (ChapterReward* s = self.get()) {
                s->_onAnimaEnd();
            }
        });
        relay->SetEventTriggerLimit("DoEnd", 0);
    }
    // The places are recorded before any animation moves the nodes; _updateTmplNodes puts them
    // back there.
    for (TmplNode& n : tmplNodes) {
        if (n.node.get() != nullptr) {
            n.oriPos = n.node->position();
        }
    }
    // Read before the first _update, which may move btTake when there is no advertisement button.
    _oriBtTake = AnchoredPos(btTake.get());
    _oriBtAdv = AnchoredPos(btAdv.get());
    MgrChapterReward* rewards = MgrChapterReward::getInstance();
    _rewardTmpl = rewards->GetRewardTemplate(rewards->GetCurrentRewardTmplId());
    _update();
    _updateTmplNodes();
}

void ChapterReward::DoClose()
{
    // Set before the pop, so that a _doTake still running sees the close and stops.
    _status = Sta_Destroy;
    if (ViewStack* stack = ViewStack::getInstance()) {
        stack->PopSecondaryView(std::string(ViewName));
    }
}

// True only if the milestone on screen is still the ladder's current one and its condition is met.
// The null test comes first, so callers may use _rewardTmpl once this holds.
bool ChapterReward::_canTake() const
{
    MgrChapterReward* rewards = MgrChapterReward::getInstance();
    return _rewardTmpl != nullptr && _rewardTmpl->id == rewards->GetCurrentRewardTmplId() &&
        rewards->IsRewardTemplateMatch(*_rewardTmpl);
}

void ChapterReward::DoTake()
{
    // Decided by the ladder, not by what the buttons show.
    if (_status != Sta_Normal || !_canTake()) {
        return;
    }
    // The ladder is told first. _rewardTmpl still points at the milestone just taken, and _doTake
    // pays out that one.
    MgrChapterReward::getInstance()->TakeCurrentReward();
    _doTake(1);
}

void ChapterReward::DoAdv()
{
    // A ratio of 0 or less means that the milestone has no advertisement offer.
    if (_status != Sta_Normal || !_canTake() || _rewardTmpl->advRatio <= 0) {
        return;
    }
    // The id is captured instead of the template, and the callback looks it up and tests it again,
    // since the ladder may have changed while the video ran.
    const int tmplId = _rewardTmpl->id;
    Engine::Ref<ChapterReward> self(this);
    MgrAdvertisement::getInstance()->DoAdv(
        _rewardTmpl->advId,
        [self, tmplId] {
            MgrChapterReward* rewards = MgrChapterReward::getInstance();
            const MgrChapterReward::RewardTemplate* tmpl = rewards->GetRewardTemplate(tmplId);
            // A milestone taken meanwhile, or no longer reached, grants nothing.
            if (tmpl == nullptr || rewards->GetCurrentRewardTmplId() != tmplId || !rewards->IsRewardTemplateMatch(*tmpl)) {
                return;
            }
            rewards->TakeCurrentReward();
            // The video may end after the screen was closed: the reward is still the player's.
            ChapterReward* screen = self.get();
            // The screen plays its own sequence only if it is idle and still shows this milestone.
            // Otherwise the reward is granted and shown without touching the screen's state.
            if (screen != nullptr && screen->_status == Sta_Normal && screen->_rewardTmpl == tmpl) {
                screen->_doTake(tmpl->advRatio);
                return;
            }
            _showGranted(_grant(*tmpl, tmpl->advRatio));
        },
        nullptr);
}

std::vector<ExtraDropInstance> ChapterReward::_grant(const MgrChapterReward::RewardTemplate& t, int advRatio)
{
    MgrRoot* root = MgrRoot::getInstance();
    DataRoot& data = *root->dataRoot;
    // Multiplied in 64 bits and then limited to the int range: 1,500,000,000 coins at ratio 2 make
    // 3,000,000,000, which is cut to 2,147,483,647 instead of wrapping to a negative amount. The
    // additions to the balances saturate as well.
    const auto scaled = [advRatio](int amount) { return Utility::SaturateToInt32(static_cast<int64_t>(amount) * advRatio); };
    std::vector<ExtraDropInstance> list;
    if (t.rewardCoin > 0) {
        const int v = scaled(t.rewardCoin);
        data.coin = Utility::SaturatingAdd(data.coin, v);
        root->ChangeDelayShowCoin(v, 0);
        list.push_back(ExtraDropInstance::Create(ExtraDropInstance::Tp_Coin, v, 0, 0));
    }
    if (t.rewardAcPoint > 0) {
        const int v = scaled(t.rewardAcPoint);
        root->CostAcPoint(0);
        data.acPoint = Utility::SaturatingAdd(data.acPoint, v);
        root->ChangeDelayShowAcPoint(v, 0);
        list.push_back(ExtraDropInstance::Create(ExtraDropInstance::Tp_AcPoint, v, 0, 0));
    }
    if (t.rewardDiamond > 0) {
        const int v = scaled(t.rewardDiamond);
        data.diamond = Utility::SaturatingAdd(data.diamond, v);
        root->ChangeDelayShowDiamond(v, 0);
        list.push_back(ExtraDropInstance::Create(ExtraDropInstance::Tp_Diamond, v, 0, 0));
    }
    if (t.rewardAether > 0) {
        const int v = scaled(t.rewardAether);
        data.aether = Utility::SaturatingAdd(data.aether, v);
        MgrRoot::SetDirty();
        list.push_back(ExtraDropInstance::Create(ExtraDropInstance::Tp_Aether, v, 0, 0));
    }
    // Souls are rolled from a drop table, so they need its config path as well as an icon.
    if (!t.rewardHeroSoulIcon.empty() && !t.rewardHeroSoul.configPath.empty()) {
        ExtraDropContainer container;
        container.SetExtraDropConfig(t.rewardHeroSoul.configPath);
        const std::optional<std::vector<ExtraDropInstance>> souls =
            container.DoDrop(t.rewardHeroSoul.dropId, GameLogicGlobal::getInstance()->rand.get());
        for (ExtraDropInstance drop : souls.value_or(std::vector<ExtraDropInstance>{})) {
            // The roll may yield other drop types; those are neither granted nor listed.
            if (drop.type != ExtraDropInstance::Tp_HeroSoul) {
                continue;
            }
            // Scaled in the loop's own copy before it is both granted and listed, so the result
            // screen shows the amount the player received.
            drop.paramB = scaled(drop.paramB);
            MgrPlayer::getInstance()->AddHeroSoul(drop.paramA, drop.paramB);
            list.push_back(drop);
        }
    }
    // Committed once, after every part of the reward has been added.
    MgrServer::getInstance()->CommitAction("Chapter_Reward", "");
    return list;
}

// Takes the list by value because merging changes it.
void ChapterReward::_showGranted(std::vector<ExtraDropInstance> list)
{
    ExtraDropContainer::DoMergeDropList(list);
    DropRewardResult::Show(list, false);
}

// Runs after the ladder has been told of the take. Sta_RewardFly hides the reward and the buttons
// while the result is shown; then the next milestone moves in, or the screen closes if there is
// none.
void ChapterReward::_doTake(int advRatio)
{
    std::vector<ExtraDropInstance> list = _grant(*_rewardTmpl, advRatio);
    _status = Sta_RewardFly;
    _update();
    _showGranted(std::move(list));
    // The screen may have been closed while the result was being shown; going on would overwrite
    // Sta_Destroy.
    if (_status == Sta_Destroy) {
        return;
    }
    MgrChapterReward* rewards = MgrChapterReward::getInstance();
    if (const MgrChapterReward::RewardTemplate* next = rewards->GetRewardTemplate(rewards->GetCurrentRewardTmplId());
        next != nullptr && rewards->GetCurrentRewardTmplId() != 0) {
        _rewardTmpl = next;
        // In this state _update already shows the next milestone's condition and reward but keeps
        // the buttons hidden until _onAnimaEnd.
        _status = Sta_Anima;
        _update();
        if (Engine::Animator* anima = tmplNodeAnima.get()) {
            anima->Play("ChapterRewardNext", 0, 0.0f);
            anima->Update(0.0f);
        }
        if (tmplNodeAnima.get() == nullptr) {
            // No strip to animate: settle at once.
            _onAnimaEnd();
        }
        return;
    }
    DoClose();
}

void ChapterReward::_onAnimaEnd()
{
    // An end event outside the transition, such as one after DoClose, must not bring the screen
    // back to Sta_Normal.
    if (_status != Sta_Anima) {
        return;
    }
    _status = Sta_Normal;
    if (Engine::Animator* anima = tmplNodeAnima.get()) {
        anima->Play("ChapterRewardReset", 0, 0.0f);
        anima->Update(0.0f);
    }
    _update();
    _updateTmplNodes();
}

void ChapterReward::_update()
{
    _updateCurrent();
    _updateReward();
    _updateStatus();
}

void ChapterReward::_updateCurrent()
{
    // In the other states the text keeps its last value.
    if ((_status != Sta_Normal && _status != Sta_Anima) || _rewardTmpl == nullptr) {
        return;
    }
    Utility::GameUI::SetText(txtCondition.get(), std::nullopt, _rewardTmpl->stageId, _rewardTmpl->chapterId);
}

void ChapterReward::_updateReward()
{
    if ((_status != Sta_Normal && _status != Sta_Anima) || _rewardTmpl == nullptr) {
        SetShown(ndReward.get(), false);
        return;
    }
    SetShown(ndReward.get(), true);
    const MgrChapterReward::RewardTemplate& t = *_rewardTmpl;
    // One reward line: hidden for an amount of 0 or less, in which case its text is left alone.
    const auto line = [](Engine::RectTransform* node, Engine::Graphic* txt, int amount) {
        SetShown(node, amount > 0);
        if (amount > 0) {
            Utility::GameUI::SetText(txt, std::nullopt, amount);
        }
    };
    line(nodeRewardCoin.get(), txtRewardCoin.get(), t.rewardCoin);
    line(nodeRewardAcPoint.get(), txtRewardAcPoint.get(), t.rewardAcPoint);
    line(nodeRewardDiamond.get(), txtRewardDiamond.get(), t.rewardDiamond);
    line(nodeRewardAether.get(), txtRewardAether.get(), t.rewardAether);
    const bool hasSoul = !t.rewardHeroSoulIcon.empty();
    SetShown(nodeRewardHeroSoul.get(), hasSoul);
    if (hasSoul) {
        Utility::GameUI::SetSprite(iconRewardHeroSoul.get(), t.rewardHeroSoulIcon);
        Utility::GameUI::SetText(txtRewardHeroSoul.get(), t.rewardHeroSoulDesc);
    }
}

void ChapterReward::_updateStatus()
{
    // Buttons and condition text belong to the idle state alone; hiding their parent takes them
    // away during a take and its animation.
    if (_status != Sta_Normal || _rewardTmpl == nullptr) {
        SetShown(ndStatus.get(), false);
        return;
    }
    SetShown(ndStatus.get(), true);
    if (MgrChapterReward::getInstance()->IsRewardTemplateMatch(*_rewardTmpl)) {
        SetShown(txtTmplCondition.get(), false);
        SetShown(btTake.get(), true);
        if (_rewardTmpl->advRatio <= 0) {
            SetShown(btAdv.get(), false);
            // Without an advertisement button the take button keeps its x and goes to y 0: from
            // (120, -40) it moves to (120, 0). The other branch restores both recorded places,
            // since an earlier milestone may have moved it.
            SetAnchoredPos(btTake.get(), {_oriBtTake.x, 0.0f});
        } else {
            SetShown(btAdv.get(), true);
            SetAnchoredPos(btTake.get(), _oriBtTake);
            SetAnchoredPos(btAdv.get(), _oriBtAdv);
        }
        return;
    }
    SetShown(txtTmplCondition.get(), true);
    Utility::GameUI::SetText(txtTmplCondition.get(), std::nullopt, _rewardTmpl->stageId, _rewardTmpl->chapterId);
    SetShown(btTake.get(), false);
    SetShown(btAdv.get(), false);
}

void ChapterReward::_updateTmplNodes()
{
    MgrChapterReward* rewards = MgrChapterReward::getInstance();
    const int current = rewards->GetCurrentRewardTmplId();
    if (current <= 0) {
        return;
    }
    for (size_t i = 0; i < tmplNodes.size(); ++i) {
        TmplNode& n = tmplNodes[i];
        // The strip starts one milestone before the current one: with current 4, nodes 0, 1 and 2
        // show templates 3, 4 and 5. A node whose id has no template is hidden, as happens past
        // the end of the ladder.
        const MgrChapterReward::RewardTemplate* t = rewards->GetRewardTemplate(current - 1 + static_cast<int>(i));
        SetShown(n.node.get(), t != nullptr);
        if (t == nullptr) {
            continue;
        }
        // Back to the place recorded in Awake, so a node moved by the transition starts from its
        // own spot with its new texts.
        if (n.node.get() != nullptr) {
            n.node->SetPosition(n.oriPos);
        }
        Utility::GameUI::SetText(n.txtStage.get(), std::nullopt, t->stageId);
        Utility::GameUI::SetText(n.txtChapter.get(), std::nullopt, t->chapterId);
    }
}

} // namespace Game
