/*
 * Sizes a popover around its content, picks the side of the target with relatively more room, and
 * moves the popover and its arrow there. ShowHint works in the target's space until the end, where
 * the arrow is made relative to the moved group. The content must have its final size before the
 * call, because every later step depends on it.
 */
#include "framework/ui/HintView.h"

#include "engine/Runtime.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/ViewStack.h"

namespace Game {

QV_REGISTER_TYPE(HintView)
QV_REGISTER_METHODS(HintView, DoClose)

namespace {
// The upper bound is tested first.
float Clamp(float v, float lower, float upper)
{
    // When a hint is larger than the frame the bounds cross, and a value between them becomes the
    // upper one.
    if (v > upper) {
        return upper;
    }
    return v < lower ? lower : v;
}
} // namespace

void HintView::ShowHint(Engine::GameObject* content, const Engine::Rect& target)
{
    Engine::RectTransform* center = centerNode.get();
    Engine::RectTransform* bg = Utility::GameUI::RectOf(imgBg.get());
    Engine::RectTransform* frame = Utility::GameUI::RectOf(this);
    if (content == nullptr || center == nullptr || bg == nullptr || frame == nullptr) {
        return;
    }
    content->transform()->SetParent(center, true);

    const auto* contentRect = dynamic_cast<const Engine::RectTransform*>(content->transform());
    const Engine::Vector2 contentSize = contentRect != nullptr ? contentRect->size() : Engine::Vector2(0.0f);
    // The background still has its laid-out size here, which serves as the margin: 40 by 40 around
    // a content of 300 by 200 gives 340 by 240.
    const Engine::Vector2 s = bg->size() + contentSize;
    bg->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, s.x);
    bg->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, s.y);

    const Engine::Rect v = frame->rect();
    const Engine::Vector3 framePos = frame->localPosition();
    const float vcx = framePos.x + v.x + v.width / 2.0f;
    const float vcy = framePos.y + v.y + v.height / 2.0f;
    const float tcx = target.x + target.width / 2.0f;
    const float tcy = target.y + target.height / 2.0f;

    const bool above = tcy < vcy;
    // Each ratio tells how often the hint fits between the target's centre and the far edge. In a
    // frame of 1200 by 800 centred on 0, a target centred at (-200, -100) and a hint of 400 by 250
    // give 800 / 400 = 2 across and 500 / 250 = 2 upwards. A tie goes to the vertical side, here
    // Above.
    const float verticalRatio = (above ? v.height / 2.0f - tcy : tcy + v.height / 2.0f) / s.y;
    const bool right = tcx < vcx;
    const float horizontalRatio = (right ? v.width / 2.0f - tcx : tcx + v.width / 2.0f) / s.x;
    if (horizontalRatio > verticalRatio) {
        _direction = right ? Direction::Right : Direction::Left;
    } else {
        _direction = above ? Direction::Above : Direction::Below;
    }

    Engine::RectTransform* arrow = Utility::GameUI::RectOf(imgDirection.get());
    const Engine::Vector2 arrowSize = arrow != nullptr ? arrow->size() : Engine::Vector2(0.0f);
    // The arrow's height is the gap on all four sides, because the arrow is turned to point
    // sideways for Left and Right.
    const float a = arrowSize.y;
    const bool vertical = _direction == Direction::Above || _direction == Direction::Below;
    float e = 0.0f;
    float d = 0.0f;
    if (vertical) {
        e = tcx;
        // For a target at y = -120 with height 40, an arrow of 20 and a hint 250 high, d = -120 +
        // 40 + 20 + 125 = 65. The hint's lower edge is then at -60, one arrow height above the
        // target's top at -80.
        d = _direction == Direction::Above ? target.y + target.height + a + s.y / 2.0f : target.y - a - s.y / 2.0f;
        // Only the position along the target's edge is limited; moving the hint on the other axis
        // would close the gap for the arrow.
        e = Clamp(e, s.x / 2.0f - v.width / 2.0f, v.width / 2.0f - s.x / 2.0f);
    } else {
        d = tcy;
        e = _direction == Direction::Right ? target.x + target.width + a + s.x / 2.0f : target.x - a - s.x / 2.0f;
        d = Clamp(d, s.y / 2.0f - v.height / 2.0f, v.height / 2.0f - s.y / 2.0f);
    }
    if (Engine::Transform* group = center->parent()) {
        group->SetLocalPosition(Engine::Vector3(e, d, 0.0f));
    }
    if (arrow == nullptr) {
        return;
    }
    float ax = 0.0f;
    float ay = 0.0f;
    float angle = 0.0f;
    if (vertical) {
        const float sign = _direction == Direction::Above ? 1.0f : -1.0f;
        ay = tcy + sign * (target.height + a) / 2.0f;
        // The arrow shifts from the target's centre towards the hint's, roughly to where a line
        // between the two leaves the target. With tcx = 500, e = 400, a target 40 high and a hint
        // 250 high it moves by -100 * 40 / 290, to about 486.
        ax = tcx + (e - tcx) * target.height / (s.y + target.height);
        angle = _direction == Direction::Above ? 0.0f : 180.0f;
    } else {
        const float sign = _direction == Direction::Right ? 1.0f : -1.0f;
        ax = tcx + sign * (target.width + arrowSize.x) / 2.0f;
        ay = tcy + (d - tcy) * target.width / (s.x + target.width);
        angle = _direction == Direction::Right ? -90.0f : 90.0f;
    }
    // The group now sits at (e, d), so that offset is taken off again; otherwise the arrow would
    // be displaced twice.
    arrow->SetLocalPosition(Engine::Vector3(ax - e, ay - d, 0.0f));
    arrow->SetLocalEulerAngles(Engine::Vector3(0.0f, 0.0f, angle));
}

void HintView::DoClose()
{
    // With a view stack the closing is left to it; the frame destroys its own object only when
    // there is none.
    if (ViewStack* stack = ViewStack::getInstance()) {
        stack->DestroyHintView();
        return;
    }
    Engine::Destroy(gameObject());
}

} // namespace Game
