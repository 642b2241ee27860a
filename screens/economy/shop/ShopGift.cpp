/*
 * Keeps one widget slot per current gift: _update compares the slots with the gift list, replaces
 * what changed, stacks the widgets and sizes the section to them. While the section is enabled,
 * changes of the root and gift data run it again. A widget's click returns to DoPurchase or
 * DoLoginDay by the gift's pay type; both mark the gift as rewarded first and then hand out its
 * drops through _reward.
 */
#include "screens/economy/shop/ShopGift.h"

#include "account/MgrEdition.h"
#include "account/MgrPayment.h"
#include "account/MgrRoot.h"
#include "account/MgrServer.h"
#include "engine/GameObject.h"
#include "framework/ui/MainCanvas.h"
#include "progression/ExtraDropContainer.h"
#include "progression/ExtraDropMgr.h"
#include "progression/RewardRoll.h"
#include "screens/economy/common/ScreenNodes.h"
#include "screens/economy/reward/DropRewardResult.h"
#include "screens/economy/shop/ShopGiftComp.h"

namespace Game {

QV_REGISTER_TYPE(ShopGift)

void ShopGift::Awake() { MgrShopGift::getInstance()->payGiftCfg(); }

bool ShopGift::IsCanShow()
{
    if ((showFuncId > 0 && !MgrRoot::getInstance()->IsFuncOpend(showFuncId)) ||
        !MgrEdition::GetPermission(MgrEdition::EditionInfo::EditionPermission::Key_ShopGift)) {
        return false;
    }
    // ShopPage measures a section's height after asking this, so the widgets have to exist by
    // then, even if the section was never enabled. Once there are slots, refreshing them is left
    // to the listeners.
    if (_showCompList.empty()) {
        _update();
    }
    return MgrShopGift::getInstance()->CaculateCurrentPayGiftTemplate(nullptr);
}

void ShopGift::OnEnable()
{
    // The listeners hold a reference that is tested on each call instead of a bare this, so a call
    // that finds the section gone does nothing.
    Engine::Ref<ShopGift> self(this);
    auto refresh = [self] {
        if (ShopGift* s = self.get()) {
            s->_update();
        }
    };
    MgrData& data = *MgrData::getInstance();
    _rootListener = data.AddSaveDataChangeListener(MgrRoot::DataSaveTag, refresh);
    _giftListener = data.AddSaveDataChangeListener(MgrShopGift::DataSaveTag, refresh);
    _update();
}

void ShopGift::OnDisable()
{
    MgrData& data = *MgrData::getInstance();
    data.RemoveSaveDataChangeListener(MgrRoot::DataSaveTag, _rootListener);
    data.RemoveSaveDataChangeListener(MgrShopGift::DataSaveTag, _giftListener);
}

ShopGiftComp* ShopGift::_newComp(const MgrShopGift::PayGiftTemplate& gift)
{
    // A negative showIndex wraps to a huge size_t here, but the signed test comes first and
    // rejects it. With three prefabs, 0 to 2 are accepted.
    const size_t index = static_cast<size_t>(gift.showIndex);
    if (gift.showIndex < 0 || index >= showCompPrefabs.size() || showCompPrefabs[index].get() == nullptr) {
        return nullptr;
    }
    Engine::GameObject* obj = MainCanvas::GameInstantiate(showCompPrefabs[index].get(), transform());
    return obj->GetComponent<ShopGiftComp>();
}

void ShopGift::_update()
{
    std::vector<const MgrShopGift::PayGiftTemplate*> gifts;
    // Without gifts the list is emptied, so the loop at the end removes all widgets and the
    // section shrinks to zero size.
    if (!MgrShopGift::getInstance()->CaculateCurrentPayGiftTemplate(&gifts)) {
        gifts.clear();
    }
    float sum = 0.0f;
    float width = 0.0f;
    Engine::Ref<ShopGift> self(this);
    for (size_t i = 0; i < gifts.size(); ++i) {
        const MgrShopGift::PayGiftTemplate& gift = *gifts[i];
        if (i >= _showCompList.size()) {
            // A null result still takes its slot, which keeps slot i matched to gift i; the next
            // _update tries to create it again.
            _showCompList.emplace_back(_newComp(gift));
        } else if (ShopGiftComp* old = _showCompList[i].get(); old == nullptr || old->payTmpl() != &gift) {
            // Widgets are matched by the template's address, not its id. When a slot's gift gives
            // way to another one, the widget is rebuilt, since the new gift may name another
            // prefab.
            if (old != nullptr) {
                Engine::Destroy(old->gameObject());
            }
            _showCompList[i] = Engine::Ref<ShopGiftComp>(_newComp(gift));
        }
        ShopGiftComp* comp = _showCompList[i].get();
        if (comp == nullptr) {
            continue;
        }
        if (gift.payType == MgrShopGift::PayGiftTemplate::Tp_Pay) {
            comp->DoShow(&gift, [self](const MgrShopGift::PayGiftTemplate* g) {
                if (ShopGift* s = self.get()) {
                    s->DoPurchase(g);
                }
            });
        } else if (gift.payType == MgrShopGift::PayGiftTemplate::Tp_LoginDay) {
            comp->DoShow(&gift, [self](const MgrShopGift::PayGiftTemplate* g) {
                if (ShopGift* s = self.get()) {
                    s->DoLoginDay(g);
                }
            });
        }
        Engine::RectTransform* rect = ScreenNodes::RectOf(comp);
        // sum carries the height used so far from widget to widget and ends as the section's
        // height, while width ends as that of the last widget placed.
        ScreenNodes::StackFromTop(rect, sum);
        width = ScreenNodes::WidthOf(rect);
    }
    while (_showCompList.size() > gifts.size()) {
        if (ShopGiftComp* extra = _showCompList.back().get()) {
            Engine::Destroy(extra->gameObject());
        }
        _showCompList.pop_back();
    }
    if (Engine::RectTransform* rect = ScreenNodes::RectOf(this)) {
        rect->SetSizeDelta(Engine::Vector2(width, sum));
    }
}

void ShopGift::DoPurchase(const MgrShopGift::PayGiftTemplate* gift)
{
    if (gift == nullptr || gift->payType != MgrShopGift::PayGiftTemplate::Tp_Pay) {
        return;
    }
    MgrShopGift& gifts = *MgrShopGift::getInstance();
    // For an unsold gift the click just starts the store payment and grants nothing. Once the gift
    // counts as sold, a further click confirms it and gets past this branch.
    if (!gifts.IsPayGiftTemplateSelled(gift->id)) {
        MgrPayment::getInstance()->DoPay(gift->payParam, nullptr);
        return;
    }
    if (gifts.IsPayGiftTemplateRewarded(gift->id)) {
        _update();
        return;
    }
    // Marked before the payout, so another click on the same gift ends in the branch above and
    // pays nothing more.
    gifts.SetPayGiftTemplateRewarded(gift->id);
    _reward(*gift);
}

void ShopGift::DoLoginDay(const MgrShopGift::PayGiftTemplate* gift)
{
    if (gift == nullptr || gift->payType != MgrShopGift::PayGiftTemplate::Tp_LoginDay) {
        return;
    }
    MgrShopGift& gifts = *MgrShopGift::getInstance();
    // With payValue 3 the gift is refused at a loginDayCount of 2 and granted at 3; a gift already
    // recorded as sold skips the day count.
    if (!gifts.IsPayGiftTemplateSelled(gift->id) && gifts.dataShopGift()->loginDayCount < gift->payValue) {
        return;
    }
    if (gifts.IsPayGiftTemplateRewarded(gift->id)) {
        _update();
        return;
    }
    gifts.SetPayGiftTemplateRewarded(gift->id);
    _reward(*gift);
}

void ShopGift::_reward(const MgrShopGift::PayGiftTemplate& gift)
{
    std::vector<ExtraDropInstance> rewards = RewardRoll::Roll(gift.reward);
    // Merged before use, so the account and the result popup get the same list.
    ExtraDropContainer::DoMergeDropList(rewards);
    MgrRoot& root = *MgrRoot::getInstance();
    for (const ExtraDropInstance& drop : rewards) {
        ExtraDropMgr::ApplyGameCommonDrop(drop);
        if (drop.type == ExtraDropInstance::Tp_Coin) {
            root.ChangeDelayShowCoin(drop.paramA, 0);
        } else if (drop.type == ExtraDropInstance::Tp_Diamond) {
            root.ChangeDelayShowDiamond(drop.paramA, 0);
        } else if (drop.type == ExtraDropInstance::Tp_AcPoint) {
            root.ChangeDelayShowAcPoint(drop.paramA, 0);
        }
    }
    MgrServer::getInstance()->CommitAction("Shop_GiftConfirm", "");
    DropRewardResult::Show(rewards, false);
}

} // namespace Game
