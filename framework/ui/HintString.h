#pragma once
// The content of a text hint: one text, its background grown to fit it.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace Game {

class HintString : public Engine::Component {
    QV_COMPONENT(HintString, Engine::Component, "Game.HintString")
    QV_FIELDS(bg, txtDesc)

public:
    Engine::Ref<Engine::RectTransform> bg;
    Engine::Ref<Engine::Graphic> txtDesc;

    // A key, or a text the opener made itself (shown as it is).
    void Show(const std::string& desc);

    // Makes `desc` the text's format, grows the text to its preferred height and returns the
    // background height grown by as much (scaled as the text is).
    static float GrowToText(Engine::RectTransform* bg, Engine::Graphic* txtDesc, const std::string& desc);
};

} // namespace Game
