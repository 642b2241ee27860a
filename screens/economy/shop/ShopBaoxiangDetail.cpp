/*
 * Fills the popup from a chest template and keeps its open state fresh through the node's
 * DrawState. It does no paying or granting itself: DoBuy hands over to the callback given to Show
 * and closes the popup only on success.
 */
#include "screens/economy/shop/ShopBaoxiangDetail.h"

#include "engine/Time.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/ViewStack.h"
#include "screens/economy/common/ScreenNodes.h"
#include "screens/economy/shop/ShopBaoxiangNode.h"

namespace Game {

QV_REGISTER_TYPE(ShopBaoxiangDetail)
QV_REGISTER_METHODS(ShopBaoxiangDetail, DoBuy, DoClose)

void ShopBaoxiangDetail::Show(const MgrShop::BaoxiangTemplate* tmpl, std::function<bool()> buyFunc)
{
    // Stored before the null check, so showing null also drops the previous chest and Update stops
    // drawing.
    _boxTmpl = tmpl;
    _buyFunc = std::move(buyFunc);
    // Zero makes the next Update draw the buttons at once; Show itself does not draw them.
    _timeTick = 0.0f;
    if (tmpl == nullptr) {
        return;
    }
    ShopBaoxiangNode::DrawIcon(sprIcon.get(), *tmpl);
    Utility::GameUI::SetText(txtName.get(), tmpl->name);
    Utility::GameUI::SetText(txtDesc.get(), tmpl->desc.empty() ? std::string() : tmpl->desc);
    Utility::GameUI::SetText(txtCost.get(), std::nullopt, tmpl->buyCost);
    const size_t values = tmpl->hintValues ? tmpl->hintValues->size() : 0;
    // With 4 hint rows and 2 values, rows 0 and 1 are filled and rows 2 and 3 hidden.
    for (size_t i = 0; i < hints.size(); ++i) {
        ScreenNodes::SetShown(hints[i].node.get(), i < values);
        if (i < values) {
            Utility::GameUI::SetText(hints[i].txtValue.get(), (*tmpl->hintValues)[i]);
        }
    }
}

void ShopBaoxiangDetail::Update()
{
    _timeTick -= Engine::Time::deltaTime();
    if (_timeTick <= 0.0f && _boxTmpl != nullptr) {
        _timeTick = 0.5f;
        // Filled by position, so the order must follow the fields of StateWidgets; swapping two
        // buttons would still compile.
        ShopBaoxiangNode::DrawState(*_boxTmpl, {btBuy.get(), btAdv.get(), btKey.get(), txtAdv.get(), ndAdv.get(),
                                                   txtAdvTime.get(), ndAdvTime.get(), keyIcon.get(), txtKeyAmount.get()});
    }
}

void ShopBaoxiangDetail::DoBuy()
{
    // A false result, such as too few diamonds, leaves the popup open.
    if (_buyFunc && _buyFunc()) {
        DoClose();
    }
}

void ShopBaoxiangDetail::DoClose()
{
    ViewStack::CloseStackPopup(ViewName);
}

} // namespace Game
