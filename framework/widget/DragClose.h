#pragma once
// An area whose click counts only when it did not end a drag.
#include "engine/Component.h"
#include "engine/ui/PersistentEvent.h"
#include "engine/ui/PointerHandlers.h"

namespace Game {

class DragClose : public Engine::Component,
                  public Engine::IBeginDragHandler,
                  public Engine::IEndDragHandler,
                  public Engine::IPointerClickHandler {
    QV_COMPONENT(DragClose, Engine::Component, "Game.DragClose")

public:
    Engine::PersistentEvent onOnlyClicked;
    QV_FIELDS(onOnlyClicked)

    void OnBeginDrag(Engine::PointerEventData&) override { _isDrag = true; }
    void OnEndDrag(Engine::PointerEventData&) override { _isDrag = false; }
    void OnPointerClick(Engine::PointerEventData& e) override;

private:
    bool _isDrag = false;
};

} // namespace Game
