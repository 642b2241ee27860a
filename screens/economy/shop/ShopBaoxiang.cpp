/*
 * Builds the chest section once, on whichever comes first of Awake or a successful IsCanShow. It
 * picks the position set nearest to the chest count, creates and fills a node per chest, and
 * resizes its own rect to match. After that the nodes redraw themselves.
 */
#include "screens/economy/shop/ShopBaoxiang.h"

#include "account/MgrRoot.h"
#include "engine/GameObject.h"
#include "framework/ui/MainCanvas.h"
#include "progression/shop/MgrShop.h"
#include "screens/economy/common/ScreenNodes.h"
#include "screens/economy/shop/ShopBaoxiangNode.h"

#include <cstdlib>

namespace Game {

QV_REGISTER_TYPE(ShopBaoxiang)

void ShopBaoxiang::Awake() { _init(); }

// A section whose function is still closed returns before _init, so asking about it creates no
// nodes.
bool ShopBaoxiang::IsCanShow()
{
    if (showFuncId > 0 && !MgrRoot::getInstance()->IsFuncOpend(showFuncId)) {
        return false;
    }
    _init();
    return true;
}

void ShopBaoxiang::_init()
{
    if (_inited) {
        return;
    }
    // Set before the work, so a run that stops early for lack of position sets is not repeated.
    _inited = true;
    Engine::RectTransform* rect = ScreenNodes::RectOf(this);
    _oriBgSize = rect != nullptr ? rect->sizeDelta() : Engine::Vector2(0.0f, 0.0f);
    MgrShop& shop = *MgrShop::getInstance();
    const int n = shop.baoxiangTmplAmount();
    const ShowPosition* chosen = nullptr;
    for (const ShowPosition& set : showPositions) {
        // Strictly smaller, so a tie keeps the earlier set: 5 chests with sets of 4 and 6 choose
        // the 4, and the loop below then stops after chest 4.
        if (chosen == nullptr ||
            std::abs(static_cast<int>(set.anchorPos.size()) - n) < std::abs(static_cast<int>(chosen->anchorPos.size()) - n)) {
            chosen = &set;
        }
    }
    if (chosen == nullptr) {
        return;
    }
    // k is the chest number and starts at 1, while the node list and positions start at 0, hence
    // the k - 1.
    for (int k = 1; k <= n && static_cast<size_t>(k - 1) < chosen->anchorPos.size(); ++k) {
        while (_showNodeList.size() < static_cast<size_t>(k) && showNodePrefab.get() != nullptr && showNode.get() != nullptr) {
            Engine::GameObject* obj = MainCanvas::GameInstantiate(showNodePrefab.get(), showNode.get());
            // Named by chest, so that input scripts and the shown tree can tell them apart.
            obj->SetName("Baoxiang" + std::to_string(_showNodeList.size() + 1));
            // Stored even when the prefab has no ShopBaoxiangNode, so that list index and chest
            // number stay in step; the null check below skips such an entry.
            _showNodeList.emplace_back(obj->GetComponent<ShopBaoxiangNode>());
        }
        if (_showNodeList.size() < static_cast<size_t>(k)) {
            break;
        }
        ShopBaoxiangNode* node = _showNodeList[static_cast<size_t>(k - 1)].get();
        if (node == nullptr) {
            continue;
        }
        ScreenNodes::SetShown(node, true);
        node->Show(shop.GetBaoxiangTemplate(k));
        if (Engine::RectTransform* nodeRect = ScreenNodes::RectOf(node)) {
            nodeRect->SetAnchoredPosition(chosen->anchorPos[static_cast<size_t>(k - 1)]);
        }
    }
    for (size_t i = static_cast<size_t>(n < 0 ? 0 : n); i < _showNodeList.size(); ++i) {
        ScreenNodes::SetShown(_showNodeList[i].get(), false);
    }
    if (rect != nullptr) {
        // Grows from the size read before layout, not from a size already enlarged.
        rect->SetSizeDelta(_oriBgSize + chosen->sizeDelta);
    }
}

} // namespace Game
