#pragma once
// The mesh-based text widget: the same string, colour and metrics as the plain text.
#include "engine/ui/Text.h"

namespace Engine {

class MeshText : public Text {
    QV_COMPONENT(MeshText, Text, "Engine.MeshText")
};

} // namespace Engine
