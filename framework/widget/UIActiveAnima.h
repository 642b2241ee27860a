#pragma once
// Shows the first pose of an element's opening animation in the frame it is enabled.
#include "engine/GameObject.h"
#include "engine/Component.h"
#include "engine/anim/Animator.h"

#include <string>

class UIActiveAnima : public Engine::Component {
    QV_COMPONENT(UIActiveAnima, Engine::Component, "UIActiveAnima")

public:
    std::string animaName;
    Engine::Ref<Engine::Animator> animator;
    QV_FIELDS(animaName, animator)

    void Awake() override;
    void OnEnable() override;
};
