#pragma once
// A scroll view inside a page: a drag along its own direction scrolls it, any other (a tie
// included) goes to the enclosing page view, decided when the drag begins.
#include "engine/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "framework/widget/PageView.h"

namespace Game {

class InnerScrollRect : public Engine::ScrollRect {
    QV_COMPONENT(InnerScrollRect, Engine::ScrollRect, "Game.InnerScrollRect")

public:
    Engine::Ref<PageView> outerScroll;
    QV_FIELDS(outerScroll)

    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;

private:
    // The current drag is its own.
    bool _isBlockEvent = false;
};

} // namespace Game
