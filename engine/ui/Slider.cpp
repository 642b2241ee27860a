/*
 * Keeps a value within its range and shows it by moving the fill rectangle's anchors. The setters
 * for the range and the normalized value go through SetValue, which updates the fill before it
 * tells listeners.
 */
#include "engine/ui/Slider.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace Engine {

QV_REGISTER_TYPE(Slider)

float Slider::Constrain(float v) const
{
    // A range given backwards still clamps. Whole numbers round halves away from zero, so 2.5
    // becomes 3.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    v = Math::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v)
{
    const float next = Constrain(v);
    // Compared after constraining: at a maximum of 1, setting 5 on a value of 1 stays silent.
    const bool changed = next != value;
    value = next;
    UpdateFill();
    if (changed) {
        onValueChanged.Invoke(value);
    }
}

void Slider::SetValueWithoutNotify(float v)
{
    value = Constrain(v);
    UpdateFill();
}

float Slider::normalizedValue() const
{
    if (Math::Approximately(minValue, maxValue)) {
        return 0.0f;
    }
    return Math::InverseLerp(minValue, maxValue, value);
}

void Slider::SetNormalizedValue(float n) { SetValue(Math::Lerp(minValue, maxValue, n)); }

void Slider::SetMinValue(float v)
{
    minValue = v;
    // A value of 0.2 under a new minimum of 0.5 becomes 0.5, and listeners hear it.
    SetValue(value);
}

void Slider::SetMaxValue(float v)
{
    maxValue = v;
    SetValue(value);
}

Image* Slider::fillImage() const { return fillRect ? fillRect->GetComponent<Image>() : nullptr; }

void Slider::OnEnable()
{
    // Takes in a value written straight to the field, without an event.
    value = Constrain(value);
    UpdateFill();
}

void Slider::UpdateFill()
{
    RectTransform* fill = fillRect.get();
    if (fill == nullptr) {
        return;
    }
    const float n = normalizedValue();
    Vector2 lo(0.0f);
    Vector2 hi(1.0f);
    switch (direction) {
    case Direction::LeftToRight: hi.x = n; break;
    // At 0.25 the anchors run from 0.75 to 1, so the fill grows from the right edge.
    case Direction::RightToLeft: lo.x = 1.0f - n; break;
    case Direction::BottomToTop: hi.y = n; break;
    case Direction::TopToBottom: lo.y = 1.0f - n; break;
    }
    fill->SetAnchorMin(lo);
    fill->SetAnchorMax(hi);
}

} // namespace Engine
