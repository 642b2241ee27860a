#pragma once
// The content of a skill hint: a title, a description and an optional star line, its background
// grown to fit the description.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace Game {

class HintSkill : public Engine::Component {
    QV_COMPONENT(HintSkill, Engine::Component, "Game.HintSkill")
    QV_FIELDS(bg, txtTitle, txtDesc, txtOpenNode, txtOpenVal)

public:
    Engine::Ref<Engine::RectTransform> bg;
    Engine::Ref<Engine::Graphic> txtTitle;
    Engine::Ref<Engine::Graphic> txtDesc;
    Engine::Ref<Engine::RectTransform> txtOpenNode;
    Engine::Ref<Engine::Graphic> txtOpenVal;

    // A star of 0 or less hides the star line, and the hint is shorter by it.
    void Show(const std::string& title, const std::string& desc, int star);
};

} // namespace Game
