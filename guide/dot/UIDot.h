#pragma once
// A dot on a button, tab or row: shows while its type's rule holds (asked every 0.5 s) and
// acknowledges the type as soon as the view it points to is on screen.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "guide/dot/MgrRedDot.h"

namespace Game {

class UIDot : public Engine::Component {
    QV_COMPONENT(UIDot, Engine::Component, "Game.UIDot")
    QV_FIELDS(dotType, targetView, showCtrl)

public:
    static constexpr float UpdateInterval = 0.5f;

    MgrRedDot::DotType dotType = MgrRedDot::Tp_Survivors;
    // The view the dot points to; may be empty (the dot then only shows).
    Engine::Ref<Engine::RectTransform> targetView;
    Engine::Ref<Engine::CanvasGroup> showCtrl;

    bool IsDotVisible() const;
    // Acknowledges the type when the view is on screen in the view stack's root.
    static void _checkDoted(const Engine::RectTransform* targetView, MgrRedDot::DotType type);

    void Awake() override;
    void Update() override;

protected:
    virtual void _doUpdate();
    // Only from exactly 0 or 1: a fade in progress is left alone.
    void _showDot(bool shown);

private:
    float _updateTick = 0.0f;
};

} // namespace Game
