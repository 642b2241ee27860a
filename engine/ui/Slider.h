#pragma once
// A slider: a value between a minimum and a maximum, shown by stretching its fill rectangle.
#include "engine/Resources.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Image;

class Slider : public Component {
    QV_COMPONENT(Slider, Component, "Engine.Slider")

public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    bool interactable = true;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;
    // Read it freely; change it through SetValue so the fill and listeners follow.
    float value = 0.0f;
    QV_FIELDS(minValue, maxValue, wholeNumbers, interactable, direction, fillRect, value)

    Event<float> onValueChanged;

    // Kept within the range (and whole when wholeNumbers); listeners hear a real change only.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);
    void SetMinValue(float v);
    void SetMaxValue(float v);
    // The image on the fill rectangle, when there is one.
    Image* fillImage() const;

    void OnEnable() override;

private:
    float Constrain(float v) const;
    void UpdateFill();
};

} // namespace Engine
