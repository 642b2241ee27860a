#pragma once
// The technology screen: the chain as one long virtual list (researched rows on top in colour,
// the rest grey below, only the visible rows exist), the health and attack totals, and the next
// technology's price with its research button. After a research the list scrolls to the new
// row, highlights it and scrolls on.
#include "account/MgrData.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "screens/economy/technology/TechnologyNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <string>
#include <vector>

namespace Game {

class TechnologyView : public Engine::Component {
    QV_COMPONENT(TechnologyView, Engine::Component, "Game.TechnologyView")
    QV_FIELDS(txtTotalMaxHp, txtTotalAttack, techList, techListScrollSpeed, techPrefab, techGreyPrefab, costCoinNode,
        txtCoinCost, costAetherNode, txtAetherCost, costDiamondNode, txtDiamondCost, btUpgrade, costNotEnoughFormat)

public:
    Engine::Ref<Engine::Graphic> txtTotalMaxHp;
    Engine::Ref<Engine::Graphic> txtTotalAttack;
    Engine::Ref<Engine::ScrollRect> techList;
    float techListScrollSpeed = 4.0f;
    Engine::Ref<Engine::GameObject> techPrefab;
    Engine::Ref<Engine::GameObject> techGreyPrefab;
    Engine::Ref<Engine::RectTransform> costCoinNode;
    Engine::Ref<Engine::Graphic> txtCoinCost;
    Engine::Ref<Engine::RectTransform> costAetherNode;
    Engine::Ref<Engine::Graphic> txtAetherCost;
    Engine::Ref<Engine::RectTransform> costDiamondNode;
    Engine::Ref<Engine::Graphic> txtDiamondCost;
    Engine::Ref<Engine::Button> btUpgrade;
    std::string costNotEnoughFormat = "<color=#ff0000>{0}</color>";

    static constexpr const char* ViewName = "TechnologyView";

    // Opened over the main page as a secondary view.
    static void DoOpen(const Engine::GameObject* prefab);
    void DoClose();
    void DoBuy();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    int currentTechId() const { return _currentTechId; }
    const std::vector<Engine::Ref<TechnologyNode>>& techNodeList() const { return _techNodeList; }
    const std::vector<Engine::Ref<TechnologyNode>>& techGreyNodeList() const { return _techGreyNodeList; }
    bool isUpdating() const { return _isUpdating; }

private:
    TechnologyNode* _createNode(const Engine::GameObject* prefab, std::vector<Engine::Ref<TechnologyNode>>& pool);
    void _doShow();
    void _doShowTechNode();
    void _doShowCost();
    void _doUpdate();
    float _contentHeight() const;

    std::vector<Engine::Ref<TechnologyNode>> _techNodeList;
    std::vector<Engine::Ref<TechnologyNode>> _techGreyNodeList;
    int _currentTechId = 0;
    int _showStartIndex = -1;
    int _showEndIndex = -1;
    float _techNodeHeight = 0.0f;
    float _techGreyNodeHeight = 0.0f;
    float _scrollStartTime = 0.0f;
    bool _isUpdating = true;
    float _isWaitHighlight = 0.0f;
    bool _needCheckPos = true;
    MgrData::ListenerId _listener{};
};

} // namespace Game
