#pragma once
// The shop page of the main screen: a vertical list whose content holds the shop's sections in
// scene order. Sections that can hide answer IsCanShow; the page stacks the shown ones from the
// top without gaps and sizes the content to them.
#include "account/MgrData.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Game {

class ShopPage : public Engine::Component {
    QV_COMPONENT(ShopPage, Engine::Component, "Game.ShopPage")
    QV_FIELDS(scrollList)

public:
    // A section that decides whether it is shown.
    class IShopPageItem {
    public:
        virtual ~IShopPageItem() = default;
        virtual bool IsCanShow() = 0;
    };

    Engine::Ref<Engine::ScrollRect> scrollList;

    // Stacks the shown sections again, for a section whose height changed on its own.
    void LayoutSections();
    // Scrolls so that the section stands at the top of the list.
    void ScrollToShopView(const Engine::RectTransform* shopComp);
    // The section interface of an object, or null.
    static IShopPageItem* FindItem(const Engine::GameObject* obj);

    void OnEnable() override;
    void OnDisable() override;

private:
    void _update();

    // A section asking for a layout while one runs is taken into that one.
    bool _layingOut = false;
    MgrData::ListenerId _rootListener{};
    MgrData::ListenerId _passListener{};
    MgrData::ListenerId _giftListener{};
};

} // namespace Game
