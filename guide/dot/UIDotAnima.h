#pragma once
// A dot drawn by an animator: a bool parameter follows its type's rule (asked every 0.5 s). It
// never acknowledges.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "guide/dot/MgrRedDot.h"

#include <string>

namespace Game {

class UIDotAnima : public Engine::Component {
    QV_COMPONENT(UIDotAnima, Engine::Component, "Game.UIDotAnima")
    QV_FIELDS(dotType, dotAnima, dotAnimaParam)

public:
    MgrRedDot::DotType dotType = MgrRedDot::Tp_Survivors;
    Engine::Ref<Engine::Animator> dotAnima;
    std::string dotAnimaParam;

    void Awake() override;
    void Update() override;

private:
    void _doUpdate();

    float _updateTick = 0.0f;
};

} // namespace Game
