#pragma once
// STAND-IN until the widget set lands: a text label's string only.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

#include <string>

namespace Engine {

class Text : public Component {
    QV_COMPONENT(Text, Component, "Engine.Text")

public:
    std::string text;
    QV_FIELDS(text)
};

} // namespace Engine
