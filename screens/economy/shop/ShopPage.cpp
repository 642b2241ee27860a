/*
 * Lays out the children of the scroll list in two passes: the first shows or hides each one, the
 * second places the active ones and adds up their heights. Changes of the root, battle pass and
 * gift data repeat this while the page is enabled, and LayoutSections lets a section ask for it.
 */
#include "screens/economy/shop/ShopPage.h"

#include "account/MgrRoot.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "progression/battlepass/MgrBattlePass.h"
#include "progression/shop/MgrShopGift.h"
#include "screens/economy/common/ScreenNodes.h"

namespace Game {

QV_REGISTER_TYPE(ShopPage)

ShopPage::IShopPageItem* ShopPage::FindItem(const Engine::GameObject* obj)
{
    if (obj == nullptr) {
        return nullptr;
    }
    // IShopPageItem is not a component type, so each component is cast across to it; the first
    // that implements it answers for the object.
    for (const auto& c : obj->components()) {
        if (auto* item = dynamic_cast<IShopPageItem*>(c.get())) {
            return item;
        }
    }
    return nullptr;
}

void ShopPage::OnEnable()
{
    Engine::Ref<ShopPage> self(this);
    auto refresh = [self] {
        if (ShopPage* page = self.get()) {
            page->_update();
        }
    };
    MgrData& data = *MgrData::getInstance();
    // Both save keys are registered before they are listened to.
    MgrRoot::getInstance();
    MgrBattlePass::getInstance()->battlePassData();
    _rootListener = data.AddSaveDataChangeListener(MgrRoot::DataSaveTag, refresh);
    _passListener = data.AddSaveDataChangeListener(MgrBattlePass::DataSaveTag, refresh);
    // Registers the gift save key before listening to it.
    MgrShopGift::getInstance()->CaculateCurrentPayGiftTemplate(nullptr);
    _giftListener = data.AddSaveDataChangeListener(MgrShopGift::DataSaveTag, refresh);
    _update();
}

void ShopPage::OnDisable()
{
    MgrData& data = *MgrData::getInstance();
    data.RemoveSaveDataChangeListener(MgrRoot::DataSaveTag, _rootListener);
    data.RemoveSaveDataChangeListener(MgrBattlePass::DataSaveTag, _passListener);
    data.RemoveSaveDataChangeListener(MgrShopGift::DataSaveTag, _giftListener);
}

void ShopPage::LayoutSections()
{
    if (!_layingOut) {
        _update();
    }
}

void ShopPage::_update()
{
    Engine::RectTransform* content = scrollList.get() != nullptr ? scrollList->content.get() : nullptr;
    if (content == nullptr) {
        return;
    }
    _layingOut = true;
    const int count = content->childCount();
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* child = content->GetChild(i)->gameObject();
        IShopPageItem* item = FindItem(child);
        // A child without the interface has no say and is shown on every layout.
        ScreenNodes::SetShown(child, item == nullptr || item->IsCanShow());
    }
    // Heights are read after the whole first pass, because IsCanShow may change them: ShopGift
    // builds its widgets there.
    float sum = 0.0f;
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* child = content->GetChild(i)->gameObject();
        Engine::RectTransform* rect = ScreenNodes::RectOf(child);
        if (!child->activeSelf() || rect == nullptr) {
            continue;
        }
        // Downwards is negative: sections of 300 and 200 stand at 0 and -300, and the content
        // becomes 500 high.
        rect->SetAnchoredPosition(Engine::Vector2(rect->anchoredPosition().x, -sum));
        sum += ScreenNodes::HeightOf(rect);
    }
    ScreenNodes::SetHeight(content, sum);
    _layingOut = false;
}

void ShopPage::ScrollToShopView(const Engine::RectTransform* shopComp)
{
    Engine::ScrollRect* list = scrollList.get();
    Engine::RectTransform* content = list != nullptr ? list->content.get() : nullptr;
    if (content == nullptr || shopComp == nullptr) {
        return;
    }
    // The section's y is the one the last layout gave it, so the scroll position is right only
    // after _update has placed the sections.
    list->SetVerticalNormalizedPosition(ScreenNodes::TopPositionFor(ScreenNodes::HeightOf(content),
        ScreenNodes::HeightOf(ScreenNodes::RectOf(list)), shopComp->anchoredPosition().y));
}

} // namespace Game
