/*
 * Draws one chest on a half-second timer and runs the ways of opening it. Keys and diamonds are
 * paid in _doBuy, a video open is counted in the callback of DoAdv, and both then meet in
 * DoReward, which rolls, grants, commits and opens the result popup. The detail popup borrows
 * DrawState and DrawIcon, and its buy button comes back to this node through the callback set in
 * DoClickBaoxiang. Key and video counts are asked of MgrShop each time rather than kept here.
 */
#include "screens/economy/shop/ShopBaoxiangNode.h"

#include "account/MgrAdvertisement.h"
#include "account/MgrLog.h"
#include "account/MgrRoot.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/config/GameDate.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/StageFloatStr.h"
#include "framework/ui/ViewStack.h"
#include "screens/economy/common/ScreenNodes.h"
#include "screens/economy/shop/ShopBaoxiangDetail.h"
#include "screens/economy/shop/ShopBaoxiangResult.h"
#include "account/MgrPlayer.h"
#include "account/MgrServer.h"
#include "engine/Log.h"
#include "framework/container/Int32.h"
#include "framework/run/GameLogicGlobal.h"
#include "progression/ExtraDropContainer.h"

namespace Game {

QV_REGISTER_TYPE(ShopBaoxiangNode)
QV_REGISTER_METHODS(ShopBaoxiangNode, DoClickBaoxiang, DoBuy, DoAdv)

bool ShopBaoxiangNode::IsKeyState(const MgrShop::BaoxiangTemplate& tmpl)
{
    // A key id of 0 or less means the chest takes no keys, and the key count is then not asked
    // for.
    return tmpl.baoxiangKeyId > 0 && MgrShop::getInstance()->IsBaoxiangKeyEnough(tmpl.baoxiangKeyId, tmpl.baoxiangKeyAmount);
}

void ShopBaoxiangNode::DrawIcon(Engine::Image* image, const MgrShop::BaoxiangTemplate& tmpl)
{
    // The template's icon number wins when set; with icon 0 and id 3 the sprite is box3.
    Utility::GameUI::SetSprite(image, "MainScene/Shop/box" + std::to_string(tmpl.icon > 0 ? tmpl.icon : tmpl.id));
}

// Shows exactly one of three states, in the order keys, video, diamonds. A chest needing 1 key
// with 3 held shows the key button even if video opens are left. _doBuy and _buyByPriority follow
// the same order, so a change here has to be made there too.
void ShopBaoxiangNode::DrawState(const MgrShop::BaoxiangTemplate& tmpl, const StateWidgets& w)
{
    MgrShop& shop = *MgrShop::getInstance();
    const bool key = IsKeyState(tmpl);
    const int advLeft = shop.GetBaoxiangAdvAmount(tmpl);
    const bool adv = !key && advLeft > 0;
    ScreenNodes::SetShown(w.btKey, key);
    ScreenNodes::SetShown(w.btAdv, adv);
    ScreenNodes::SetShown(w.btBuy, !key && !adv);
    ScreenNodes::SetShown(w.ndAdv, adv);
    // Out of video opens, but the chest does have them: the diamond button is joined by the time
    // to the next refresh. A chest with advAmount 0 gets no countdown.
    const bool countdown = !key && !adv && tmpl.advAmount != 0;
    ScreenNodes::SetShown(w.ndAdvTime, countdown);
    if (key) {
        Utility::GameUI::SetSprite(w.keyIcon, "MainScene/Shop/baoxiangKey" + std::to_string(tmpl.baoxiangKeyId));
        Utility::GameUI::SetText(
            w.txtKeyAmount, std::nullopt, shop.GetBaoxiangKeyAmount(tmpl.baoxiangKeyId), tmpl.baoxiangKeyAmount);
    } else if (adv) {
        Utility::GameUI::SetText(w.txtAdv, std::nullopt, advLeft);
    } else if (countdown) {
        // Time remaining, not a clock time: a refresh at 1000 seen at 940 shows 60 seconds.
        Utility::GameUI::SetTextTime2(
            w.txtAdvTime, shop.GetBaoxiangAdvNextRefreshTime(tmpl) - Utility::GameDate::GetUnixTime());
    }
}

// Takes no payment, so callers must charge the keys, diamonds or video open first. It is static
// and works from the template and prefab alone, which lets the video callback use it after the
// node is gone.
void ShopBaoxiangNode::DoReward(const MgrShop::BaoxiangTemplate& tmpl, const Engine::GameObject* resultPrefab)
{
    ExtraDropContainer container;
    container.SetExtraDropConfig(tmpl.drop.configPath);
    // The seed before the roll: the server replays the roll from it.
    const uint32_t seed = GameLogicGlobal::getInstance()->rand->randSeed();
    // A roll that yields nothing becomes an empty list; the seed is still committed and the popup
    // still opens.
    std::vector<ExtraDropInstance> drops = container.DoDrop(tmpl.drop.dropId, nullptr).value_or(std::vector<ExtraDropInstance>{});
    ExtraDropContainer::DoMergeDropList(drops);
    MgrRoot& root = *MgrRoot::getInstance();
    bool ungranted = false;
    for (const ExtraDropInstance& drop : drops) {
        if (drop.type == ExtraDropInstance::Tp_Coin) {
            root.dataRoot->coin = Utility::SaturatingAdd(root.dataRoot->coin, drop.paramA);
            MgrRoot::SetDirty();
        } else if (drop.type == ExtraDropInstance::Tp_HeroSoul) {
            MgrPlayer::getInstance()->AddHeroSoul(drop.paramA, drop.paramB);
        } else {
            // Only noted here; the warning comes once after the loop, however many such drops were
            // rolled.
            ungranted = true;
        }
    }
    if (ungranted && MgrShop::getInstance()->NoteBaoxiangUngrantedDrop(tmpl.id)) {
        Engine::Debug::LogWarning("ShopBaoxiang " + std::to_string(tmpl.id) +
            " rolls rewards other than coin and hero souls: they are not granted");
    }
    MgrServer::getInstance()->CommitAction("Shop_Baoxiang", std::to_string(tmpl.id) + "," + std::to_string(seed));
    // Opened after granting, because the popup works out earlier soul counts by subtracting these
    // drops from the hero's current total. The empty set means no hero is marked as new.
    ShopBaoxiangResult::DoOpen(tmpl.id, resultPrefab, drops, {}, nullptr);
}

// Draws nothing itself; the zeroed timer makes the next Update do it.
void ShopBaoxiangNode::Show(const MgrShop::BaoxiangTemplate* tmpl)
{
    _boxTmpl = tmpl;
    _timeTick = 0.0f;
}

void ShopBaoxiangNode::Update()
{
    _timeTick -= Engine::Time::deltaTime();
    if (_timeTick <= 0.0f) {
        // Restarts from a full 0.5 instead of carrying the overshoot: with frames of 0.2 the timer
        // runs 0.3, 0.1, -0.1 and draws on the third.
        _timeTick = 0.5f;
        _draw();
    }
}

void ShopBaoxiangNode::_draw()
{
    if (_boxTmpl == nullptr) {
        return;
    }
    DrawState(*_boxTmpl, {btBuy.get(), btAdv.get(), btKey.get(), txtAdv.get(), ndAdv.get(), txtAdvTime.get(),
                             ndAdvTime.get(), keyIcon.get(), txtKeyAmount.get()});
    // The state redraws twice a second; the icon only when the box changes.
    if (_iconTmpl != _boxTmpl) {
        DrawIcon(imgIcon.get(), *_boxTmpl);
        _iconTmpl = _boxTmpl;
    }
    Utility::GameUI::SetText(txtCost.get(), std::nullopt, _boxTmpl->buyCost);
    Utility::GameUI::SetText(txtName.get(), _boxTmpl->name);
}

void ShopBaoxiangNode::DoBuy() { _doBuy(); }

// False means nothing was spent or granted: either no chest is set or the diamonds fall short.
// Payment comes before DoReward, so a refused purchase never reaches the roll.
bool ShopBaoxiangNode::_doBuy()
{
    if (_boxTmpl == nullptr) {
        return false;
    }
    MgrShop& shop = *MgrShop::getInstance();
    if (IsKeyState(*_boxTmpl)) {
        shop.CostBaoxiangKey(_boxTmpl->baoxiangKeyId, _boxTmpl->baoxiangKeyAmount);
    } else {
        MgrRoot& root = *MgrRoot::getInstance();
        if (!root.IsDiamondEnough(_boxTmpl->buyCost)) {
            StageFloatStr::Show("not enough diamond");
            return false;
        }
        root.CostDiamond(_boxTmpl->buyCost);
    }
    MgrLog::LogDiamondConsume("Baoxiang_" + std::to_string(_boxTmpl->id));
    DoReward(*_boxTmpl, boxResultPrefab.get());
    // Redraws at once, since the key count may have changed the state and the timer could be up to
    // half a second away.
    _draw();
    return true;
}

void ShopBaoxiangNode::DoAdv()
{
    if (_boxTmpl == nullptr || _boxTmpl->advId.empty() || MgrShop::getInstance()->GetBaoxiangAdvAmount(*_boxTmpl) <= 0) {
        return;
    }
    // The callback may run much later, so it takes the id, the prefab and a Ref instead of the
    // node's raw pointer or its template.
    const int id = _boxTmpl->id;
    Engine::Ref<Engine::GameObject> prefab = boxResultPrefab;
    Engine::Ref<ShopBaoxiangNode> self(this);
    MgrAdvertisement::getInstance()->DoAdv(
        _boxTmpl->advId,
        [id, prefab, self] {
            MgrShop& shop = *MgrShop::getInstance();
            const MgrShop::BaoxiangTemplate* tmpl = shop.GetBaoxiangTemplate(id);
            // Checked again because the opens left can change between the request and the
            // callback; the open is spent only here.
            if (tmpl == nullptr || shop.GetBaoxiangAdvAmount(*tmpl) <= 0) {
                return;
            }
            shop.CostBaoxiangAdvAmount(*tmpl);
            DoReward(*tmpl, prefab.get());
            // The node matters only for the redraw. The reward above is granted even when the node
            // no longer exists.
            if (ShopBaoxiangNode* node = self.get()) {
                node->_draw();
            }
        },
        nullptr);
}

// Opens by the state DrawState shows. The video route returns true without waiting for the
// callback, so the detail popup closes before any reward arrives.
bool ShopBaoxiangNode::_buyByPriority()
{
    if (_boxTmpl == nullptr) {
        return false;
    }
    if (IsKeyState(*_boxTmpl) || MgrShop::getInstance()->GetBaoxiangAdvAmount(*_boxTmpl) <= 0) {
        return _doBuy();
    }
    DoAdv();
    return true;
}

void ShopBaoxiangNode::DoClickBaoxiang()
{
    ViewStack* stack = ViewStack::getInstance();
    if (_boxTmpl == nullptr || stack == nullptr || boxDetailPrefab.get() == nullptr) {
        return;
    }
    Engine::GameObject* popup = stack->CreatePopupView(ShopBaoxiangDetail::ViewName, boxDetailPrefab.get(), false);
    if (auto* detail = popup != nullptr ? popup->GetComponent<ShopBaoxiangDetail>() : nullptr) {
        Engine::Ref<ShopBaoxiangNode> self(this);
        detail->Show(_boxTmpl, [self] {
            // The popup can outlast the node; the callback then returns false and the popup stays
            // open.
            ShopBaoxiangNode* node = self.get();
            return node != nullptr && node->_buyByPriority();
        });
    }
}

} // namespace Game
