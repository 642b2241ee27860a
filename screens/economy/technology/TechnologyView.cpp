/*
 * Shows the technologies as one long scroll list fed from two pools of reusable rows, one for
 * researched technologies and one for the grey rest. DoBuy changes the account alone; the list
 * follows in Update, where _doUpdate sees that the account's technology id has passed
 * _currentTechId, scrolls there, redraws and highlights the new row. _doShowTechNode then fits the
 * rows to the scroll position of that frame. The row heights measured in OnEnable underlie all of
 * these positions.
 */
#include "screens/economy/technology/TechnologyView.h"

#include "account/MgrLang.h"
#include "account/MgrRoot.h"
#include "account/MgrServer.h"
#include "battle/result/StageShopDiamond.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/audio/UIAudio.h"
#include "framework/config/TextFormat.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/MainCanvas.h"
#include "framework/ui/StageFloatStr.h"
#include "framework/ui/ViewStack.h"
#include "progression/MgrTechnology.h"
#include "screens/economy/common/ScreenNodes.h"
#include "screens/economy/technology/TechnologyNode.h"

#include <algorithm>
#include <cmath>

namespace Game {

QV_REGISTER_TYPE(TechnologyView)
QV_REGISTER_METHODS(TechnologyView, DoBuy, DoClose)

namespace {

Engine::RectTransform* ContentOf(const Engine::ScrollRect* list) { return list != nullptr ? list->content.get() : nullptr; }

} // namespace

TechnologyNode* TechnologyView::_createNode(const Engine::GameObject* prefab, std::vector<Engine::Ref<TechnologyNode>>& pool)
{
    Engine::RectTransform* content = ContentOf(techList.get());
    if (prefab == nullptr || content == nullptr) {
        return nullptr;
    }
    Engine::GameObject* obj = MainCanvas::GameInstantiate(prefab, content);
    TechnologyNode* node = obj->GetComponent<TechnologyNode>();
    // Pooled even when the prefab carries no TechnologyNode, so callers must expect null entries.
    // A missing prefab or content adds no entry.
    pool.emplace_back(node);
    return node;
}

void TechnologyView::DoOpen(const Engine::GameObject* prefab)
{
    if (ViewStack* stack = ViewStack::getInstance(); stack != nullptr && prefab != nullptr) {
        stack->PushSecondaryView(ViewName, prefab, nullptr);
    }
}

void TechnologyView::DoClose()
{
    if (ViewStack* stack = ViewStack::getInstance()) {
        stack->PopSecondaryView(std::string(ViewName));
    }
}

void TechnologyView::OnEnable()
{
    // The first enabling creates one row of each kind to measure its height; both rows stay in
    // their pools and are used for the list.
    if (_techNodeList.empty()) {
        _techNodeHeight = ScreenNodes::HeightOf(ScreenNodes::RectOf(_createNode(techPrefab.get(), _techNodeList)));
        _techGreyNodeHeight =
            ScreenNodes::HeightOf(ScreenNodes::RectOf(_createNode(techGreyPrefab.get(), _techGreyNodeList)));
    }
    Engine::Ref<TechnologyView> self(this);
    // An account change redraws just the cost. The list is left to Update, since redrawing it here
    // would take over the new technology id and skip the scroll and highlight.
    _listener = MgrData::getInstance()->AddSaveDataChangeListener(MgrRoot::DataSaveTag, [self] {
        if (TechnologyView* view = self.get()) {
            view->_doShowCost();
        }
    });
    _doShow();
}

void TechnologyView::OnDisable() { MgrData::getInstance()->RemoveSaveDataChangeListener(MgrRoot::DataSaveTag, _listener); }

void TechnologyView::_doShow()
{
    MgrTechnology& tech = *MgrTechnology::getInstance();
    // A new id moves the border between researched and grey rows, so even an unchanged row range
    // must be redrawn. The start index is never below 0, so -1 forces that.
    if (tech.currentTechnologyId() != _currentTechId) {
        _currentTechId = tech.currentTechnologyId();
        _showStartIndex = -1;
        _showEndIndex = -1;
    }
    Utility::GameUI::SetText(txtTotalMaxHp.get(), std::nullopt, tech.GetCurrentTotalCount(MgrTechnology::TechnologyAttribute::Tp_MaxHp));
    Utility::GameUI::SetText(txtTotalAttack.get(), std::nullopt, tech.GetCurrentTotalCount(MgrTechnology::TechnologyAttribute::Tp_Attack));
    _doShowTechNode();
    _doShowCost();
}

// With rows of 100 and grey rows of 80, 3 of 10 technologies researched give 300 + 560 = 860.
float TechnologyView::_contentHeight() const
{
    const int cur = _currentTechId;
    const int max = MgrTechnology::getInstance()->MaxTechnologyId();
    const float a = cur <= 0 ? 0.0f : _techNodeHeight * static_cast<float>(cur);
    const float c = cur >= max ? 0.0f : _techGreyNodeHeight * static_cast<float>(max - cur);
    return a + c;
}

void TechnologyView::_doShowTechNode()
{
    Engine::ScrollRect* list = techList.get();
    Engine::RectTransform* content = ContentOf(list);
    if (content == nullptr) {
        return;
    }
    MgrTechnology& tech = *MgrTechnology::getInstance();
    const int cur = _currentTechId;
    const int max = tech.MaxTechnologyId();
    const float nodeH = _techNodeHeight;
    const float greyH = _techGreyNodeHeight;
    const float a = cur <= 0 ? 0.0f : nodeH * static_cast<float>(cur);
    const float total = _contentHeight();
    if (content->sizeDelta().y != total) {
        ScreenNodes::SetHeight(content, total);
    }
    const float viewH = ScreenNodes::HeightOf(ScreenNodes::RectOf(list));
    // The normalized position is 1 at the top and 0 at the bottom. For a total of 860 and a view
    // of 400, position 0.5 puts the view's upper edge at 230.
    const float top = (1.0f - list->verticalNormalizedPosition()) * (total - viewH);
    // Row heights of 0 (missing templates) would divide by zero: such rows all start at the top.
    auto rowAt = [&](float y) {
        if (y > a) {
            return greyH > 0.0f ? static_cast<float>(cur) + (y - a) / greyH : static_cast<float>(max);
        }
        return nodeH > 0.0f ? y / nodeH : 0.0f;
    };
    // Rounded outwards so that rows cut by an edge count as visible: in the example above the
    // edges 230 and 630 give 2.3 and 7.125, so start is 2 and end, which is exclusive, is 8.
    const int start = std::max(0, static_cast<int>(std::floor(rowAt(top))));
    const int end = static_cast<int>(std::ceil(rowAt(top + viewH)));
    // This method runs every frame; without a change of the range the rows already stand right and
    // nothing is filled again.
    if (start == _showStartIndex && end == _showEndIndex) {
        return;
    }
    _showStartIndex = start;
    _showEndIndex = end;
    size_t used = 0;
    for (int k = start; k < std::min(end, cur); ++k) {
        TechnologyNode* node = used < _techNodeList.size() ? _techNodeList[used].get() : _createNode(techPrefab.get(), _techNodeList);
        ++used;
        // Rows count from 0 and technology ids from 1, so row k shows technology k + 1.
        const MgrTechnology::TechnologyTemplate* tmpl = tech.GetTechnologyTemplate(k + 1);
        if (node == nullptr || tmpl == nullptr) {
            continue;
        }
        ScreenNodes::SetShown(node, true);
        ScreenNodes::RectOf(node)->SetAnchoredPosition(Engine::Vector2(0.0f, -nodeH * static_cast<float>(k)));
        node->Show(*tmpl);
    }
    // Spare rows are hidden, not destroyed, and wait in the pool for a longer range.
    for (size_t i = used; i < _techNodeList.size(); ++i) {
        ScreenNodes::SetShown(_techNodeList[i].get(), false);
    }
    used = 0;
    for (int k = cur; k < std::min(end, max); ++k) {
        const MgrTechnology::TechnologyTemplate* tmpl = tech.GetTechnologyTemplate(k + 1);
        if (tmpl == nullptr) {
            continue;
        }
        TechnologyNode* node = used < _techGreyNodeList.size() ? _techGreyNodeList[used].get()
                                                               : _createNode(techGreyPrefab.get(), _techGreyNodeList);
        ++used;
        if (node == nullptr) {
            continue;
        }
        ScreenNodes::SetShown(node, true);
        // Grey rows begin below the whole researched block of height a. With 3 rows of 100 above
        // and a grey height of 80, row 4 stands at -(300 + 80) = -380.
        ScreenNodes::RectOf(node)->SetAnchoredPosition(Engine::Vector2(0.0f, -(a + greyH * static_cast<float>(k - cur))));
        node->Show(*tmpl);
    }
    for (size_t i = used; i < _techGreyNodeList.size(); ++i) {
        ScreenNodes::SetShown(_techGreyNodeList[i].get(), false);
    }
}

void TechnologyView::_doShowCost()
{
    // Past the last technology there is no template; the upgrade button is then hidden and the
    // cost texts keep their last content.
    const MgrTechnology::TechnologyTemplate* tmpl = MgrTechnology::getInstance()->GetTechnologyTemplate(_currentTechId + 1);
    ScreenNodes::SetShown(btUpgrade.get(), tmpl != nullptr);
    if (tmpl == nullptr) {
        return;
    }
    // The template's base cost decides whether the price is shown, while the text gives the real
    // cost, which is the amount DoBuy checks and takes.
    ScreenNodes::SetShown(costCoinNode.get(), tmpl->costCoin > 0);
    Utility::GameUI::SetText(txtCoinCost.get(), std::nullopt, tmpl->GetRealCostCoin());
    ScreenNodes::SetShown(costAetherNode.get(), tmpl->costAether > 0);
    const int aether = MgrRoot::getInstance()->dataRoot->aether;
    const int costAether = tmpl->GetRealCostAether();
    // When aether is short, the amount held goes through costNotEnoughFormat first; the cost
    // itself is passed on as it is.
    if (aether < costAether) {
        Utility::GameUI::SetText(
            txtAetherCost.get(), std::nullopt, Utility::TextFormat::Format(costNotEnoughFormat, {aether}), costAether);
    } else {
        Utility::GameUI::SetText(txtAetherCost.get(), std::nullopt, aether, costAether);
    }
    ScreenNodes::SetShown(costDiamondNode.get(), tmpl->costDiamond > 0);
    Utility::GameUI::SetText(txtDiamondCost.get(), std::nullopt, tmpl->costDiamond);
}

void TechnologyView::DoBuy()
{
    if (btUpgrade.get() != nullptr) {
        UIAudio::Play(btUpgrade->gameObject(), "OnClick");
    }
    MgrTechnology& tech = *MgrTechnology::getInstance();
    // Reads the account's id, not _currentTechId, which lags behind while the list still scrolls
    // or highlights. A second click in that time thus goes for the technology after the one just
    // bought.
    const MgrTechnology::TechnologyTemplate* tmpl = tech.GetTechnologyTemplate(tech.currentTechnologyId() + 1);
    if (tmpl == nullptr) {
        return;
    }
    MgrRoot& root = *MgrRoot::getInstance();
    // Every condition is tested before the first cost is taken, so a refused purchase leaves the
    // account's currencies as they were.
    if (tmpl->costCoin > 0 && !root.IsCoinEnough(tmpl->GetRealCostCoin())) {
        StageFloatStr::Show("not enough coin");
        return;
    }
    if (tmpl->costAether > 0 && !root.IsAetherEnough(tmpl->GetRealCostAether())) {
        StageFloatStr::Show("not enough aether");
        return;
    }
    if (tmpl->costDiamond > 0 && !root.IsDiamondEnough(tmpl->costDiamond)) {
        Engine::Ref<TechnologyView> self(this);
        // The diamond shop gets DoBuy as its callback, so a resumed purchase looks up the
        // technology again and passes all the checks anew.
        StageShopDiamond::Show(
            tmpl->costDiamond,
            [self] {
                if (TechnologyView* view = self.get()) {
                    view->DoBuy();
                }
            },
            nullptr);
        StageFloatStr::Show("not enough diamond");
        return;
    }
    // A gameLevel of -1 blocks the technology at any level, a positive one demands that level, and
    // 0 sets no condition.
    if (tmpl->gameLevel == -1) {
        StageFloatStr::Show("game level limit technology level");
        return;
    }
    if (tmpl->gameLevel > 0 && !root.IsGameLevelEnough(tmpl->gameLevel)) {
        StageFloatStr::Show(Utility::TextFormat::Format(MgrLang::GetDesc("game level not enough {0:D}"), {tmpl->gameLevel}));
        return;
    }
    if (btUpgrade.get() != nullptr) {
        UIAudio::Play(btUpgrade->gameObject(), "OnSucc");
    }
    if (tmpl->costCoin > 0) {
        root.CostCoin(tmpl->GetRealCostCoin());
    }
    if (tmpl->costAether > 0) {
        root.CostAether(tmpl->GetRealCostAether());
    }
    if (tmpl->costDiamond > 0) {
        root.CostDiamond(tmpl->costDiamond);
    }
    tech.TechnologyUpgrade();
    // Committed after the upgrade, so the action carries the id the account has now, not the one
    // before.
    MgrServer::getInstance()->CommitAction("Technology_Upgrade", std::to_string(tech.currentTechnologyId()));
}

void TechnologyView::Update()
{
    // Goes first because it may move the scroll position, which the row layout then uses in the
    // same frame.
    _doUpdate();
    _doShowTechNode();
}

// Advances the display by one step a frame: idle until the account's id runs ahead, then
// scrolling, then redraw and highlight, then scrolling to the new place. It returns to idle when
// the shown id has caught up; an upgrade bought meanwhile starts another round.
void TechnologyView::_doUpdate()
{
    MgrTechnology& tech = *MgrTechnology::getInstance();
    if (!_isUpdating) {
        if (tech.currentTechnologyId() > _currentTechId) {
            _isUpdating = true;
            _scrollStartTime = 0.0f;
            _needCheckPos = true;
        }
        return;
    }
    if (_isWaitHighlight > 0.0f) {
        _isWaitHighlight -= Engine::Time::deltaTime();
        return;
    }
    Engine::ScrollRect* list = techList.get();
    if (_needCheckPos && list != nullptr) {
        const float range = ScreenNodes::HeightOf(ContentOf(list)) - ScreenNodes::HeightOf(ScreenNodes::RectOf(list));
        // Content not taller than its view has nowhere to scroll: the top.
        const float target = range <= 0.0f
            ? 1.0f
            : std::max(0.0f, 1.0f - _techNodeHeight * static_cast<float>(std::max(0, _currentTechId - 2)) / range);
        const float pos = list->verticalNormalizedPosition();
        if (pos != target) {
            _scrollStartTime += Engine::Time::deltaTime();
            const float t = _scrollStartTime * techListScrollSpeed;
            // Moves a growing share of the remaining way each frame. Once t passes 1 the position
            // is set to the target exactly, at a speed of 2 after just over half a second.
            list->SetVerticalNormalizedPosition(pos + (target - pos) * std::clamp(t, 0.0f, 1.0f));
            if (t > 1.0f) {
                list->SetVerticalNormalizedPosition(target);
                _needCheckPos = false;
            }
            return;
        }
        _needCheckPos = false;
    }
    if (tech.currentTechnologyId() <= _currentTechId) {
        _isUpdating = false;
        return;
    }
    // Takes over the account's id and redraws, so the new technology already has a researched row
    // when the loop below looks for it.
    _doShow();
    for (const Engine::Ref<TechnologyNode>& ref : _techNodeList) {
        TechnologyNode* node = ref.get();
        // Hidden pool rows keep the template they showed last, so an id match counts only on an
        // active row.
        if (node == nullptr || !node->gameObject()->activeSelf() || node->GetShowTechTmpl() == nullptr ||
            node->GetShowTechTmpl()->id != _currentTechId) {
            continue;
        }
        // The upper limit of the wait in seconds. The callback below ends it earlier and asks for
        // the next scroll; a row without an animator never calls back, and the wait then just runs
        // out.
        _isWaitHighlight = 1.0f;
        Engine::Ref<TechnologyView> self(this);
        node->ShowHighlight([self] {
            if (TechnologyView* view = self.get()) {
                view->_scrollStartTime = 0.0f;
                view->_isWaitHighlight = 0.0f;
                view->_needCheckPos = true;
            }
        });
        break;
    }
}

} // namespace Game
