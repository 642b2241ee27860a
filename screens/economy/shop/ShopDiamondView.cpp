/*
 * Ties the diamond section to the edition's Key_ShopDiamond permission and keeps its quick link
 * registered with the view stack from OnEnable to OnDisable. A missing stack skips the
 * registration.
 */
#include "screens/economy/shop/ShopDiamondView.h"

#include "account/MgrEdition.h"
#include "framework/ui/ViewStack.h"
#include "screens/economy/common/ScreenNodes.h"
#include "screens/economy/shop/ShopQuickLink.h"

namespace Game {

QV_REGISTER_TYPE(ShopDiamondView)
QV_REGISTER_METHODS(ShopDiamondView, DoQuickLink)

bool ShopDiamondView::IsCanShow() { return MgrEdition::GetPermission(MgrEdition::EditionInfo::EditionPermission::Key_ShopDiamond); }

void ShopDiamondView::OnEnable()
{
    if (ViewStack* stack = ViewStack::getInstance()) {
        stack->RegisterQuickLink(ViewStack::QuickLinkType::Tp_ShopDiamond,
            ViewStack::QuickLinkAction::Bind<&ShopDiamondView::DoQuickLink>(this));
    }
}

void ShopDiamondView::OnDisable()
{
    if (ViewStack* stack = ViewStack::getInstance()) {
        // Built from the same method and object as in OnEnable, so both calls describe one and the
        // same action.
        stack->UnRegisterQuickLink(ViewStack::QuickLinkType::Tp_ShopDiamond,
            ViewStack::QuickLinkAction::Bind<&ShopDiamondView::DoQuickLink>(this));
    }
}

void ShopDiamondView::DoQuickLink() { ShopQuickLink::Open(mainPage.get(), shopPage.get(), ScreenNodes::RectOf(this)); }

} // namespace Game
