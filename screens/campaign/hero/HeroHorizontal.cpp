// Both hero-list rows measure the same way: the first tile's own height plus the margin that
// the row had around it at creation.
#include "engine/ui/RectTransform.h"
#include "screens/campaign/hero/HeroOpendHorizontal.h"
#include "screens/campaign/hero/HeroUnlockHorizontal.h"

namespace Game {

namespace {

// Measured once, in Awake, from the sizes at that moment. A row 220 high whose first tile is 200
// high gives 20; a missing tile or a transform that is no RectTransform gives 0.
template <class Node>
float RowMargin(const Engine::Component& row, const std::vector<Engine::Ref<Node>>& nodes)
{
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(row.transform());
    const Node* first = nodes.empty() ? nullptr : nodes.front().get();
    const auto* tile = first != nullptr ? dynamic_cast<const Engine::RectTransform*>(first->transform()) : nullptr;
    return rect != nullptr && tile != nullptr ? rect->rect().height - tile->rect().height : 0.0f;
}

// Asks the first tile at each call, so the row follows a tile whose height changes: at 240 with a
// margin of 20 it gives 260. Without a first tile only the margin is left.
template <class Node>
float RowHeight(const std::vector<Engine::Ref<Node>>& nodes, float margin)
{
    const Node* first = nodes.empty() ? nullptr : nodes.front().get();
    return (first != nullptr ? first->GetHeight() : 0.0f) + margin;
}

} // namespace

QV_REGISTER_TYPE(HeroOpendHorizontal)
QV_REGISTER_TYPE(HeroUnlockHorizontal)

void HeroOpendHorizontal::Awake() { _oriBoundHeight = RowMargin(*this, heroNodes); }
float HeroOpendHorizontal::GetHeight() const { return RowHeight(heroNodes, _oriBoundHeight); }
void HeroUnlockHorizontal::Awake() { _oriBoundHeight = RowMargin(*this, heroNodes); }
float HeroUnlockHorizontal::GetHeight() const { return RowHeight(heroNodes, _oriBoundHeight); }

} // namespace Game
