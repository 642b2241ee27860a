#pragma once
// STAND-IN until the widget set lands: a slider's value only.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

#include <algorithm>

namespace Engine {

class Slider : public Component {
    QV_COMPONENT(Slider, Component, "Engine.Slider")

public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    QV_FIELDS(minValue, maxValue, value)

    void SetValue(float v) { value = std::clamp(v, minValue, maxValue); }
};

} // namespace Engine
