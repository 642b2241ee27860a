#pragma once
// The chest shop section: one node per chest row, laid out once in the position set that fits
// the number of chests best.
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/TypeRegistry.h"
#include "screens/economy/shop/ShopBaoxiangNode.h"
#include "engine/ui/RectTransform.h"
#include "screens/economy/shop/ShopPage.h"

#include <vector>

namespace Game {

class ShopBaoxiang : public Engine::Component, public ShopPage::IShopPageItem {
    QV_COMPONENT(ShopBaoxiang, Engine::Component, "Game.ShopBaoxiang")
    QV_FIELDS(showFuncId, showPositions, showNodePrefab, showNode)

public:
    struct ShowPosition {
        std::vector<Engine::Vector2> anchorPos;
        Engine::Vector2 sizeDelta{0.0f, 0.0f};
        QV_JSON(ShowPosition, anchorPos, sizeDelta)
    };

    // 0 or less: no function needed.
    int showFuncId = 0;
    std::vector<ShowPosition> showPositions;
    Engine::Ref<Engine::GameObject> showNodePrefab;
    Engine::Ref<Engine::RectTransform> showNode;

    bool IsCanShow() override;

    void Awake() override;

    const std::vector<Engine::Ref<ShopBaoxiangNode>>& showNodeList() const { return _showNodeList; }

private:
    void _init();

    bool _inited = false;
    Engine::Vector2 _oriBgSize{0.0f, 0.0f};
    std::vector<Engine::Ref<ShopBaoxiangNode>> _showNodeList;
};

} // namespace Game
