#pragma once
// The frame of a hint popover: puts a content beside the pressed element on the side with the
// most room, keeps it inside the frame and points its arrow at the element.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Gui.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Game {

class HintView : public Engine::Component {
    QV_COMPONENT(HintView, Engine::Component, "Game.HintView")
    QV_FIELDS(imgBg, centerNode, imgDirection)

public:
    // Where the popover opens, as seen from the target.
    enum class Direction { Right = 1, Left = 2, Above = 3, Below = 4 };

    // Background (its laid-out size is the margin around the content), the node the content goes
    // under (its parent is the group that moves) and the arrow (pointing down unturned).
    Engine::Ref<Engine::Image> imgBg;
    Engine::Ref<Engine::RectTransform> centerNode;
    Engine::Ref<Engine::Image> imgDirection;

    // The target is (x, y, width, height) from its lower-left corner, in the space of the root
    // that holds the hint; the frame covers that root, centred on its origin.
    void ShowHint(Engine::GameObject* content, const Engine::Rect& target);
    // Bound to the frame's tap area.
    void DoClose();

    Direction direction() const { return _direction; }

private:
    Direction _direction = Direction::Above;
};

} // namespace Game
