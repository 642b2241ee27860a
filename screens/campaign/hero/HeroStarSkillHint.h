#pragma once
// The button explaining super stars once: it pulses until the explanation has been read.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"

namespace Game {

class HeroStarSkillHint : public Engine::Component {
    QV_COMPONENT(HeroStarSkillHint, Engine::Component, "Game.HeroStarSkillHint")
    QV_FIELDS(hintStringPrefab, hintRect)

public:
    // Carries a HintString.
    Engine::Ref<Engine::GameObject> hintStringPrefab;
    Engine::Ref<Engine::RectTransform> hintRect;

    void Awake() override;
    void DoHint();

private:
    void _refreshPulse();

    Engine::Ref<Engine::Animator> _animator;
};

} // namespace Game
