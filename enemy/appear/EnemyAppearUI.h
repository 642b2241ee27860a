#pragma once
// The screen marker that pulses while enemy entrances run.
#include "engine/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/SingletonBehaviour.h"

class EnemyAppearUI : public Utility::SingletonBehaviour<EnemyAppearUI> {
    QV_COMPONENT(EnemyAppearUI, Utility::SingletonBehaviour<EnemyAppearUI>, "EnemyAppearUI")
    QV_FIELDS(imageEffect, imageEffectTime)

public:
    Engine::Ref<Engine::CanvasGroup> imageEffect;
    // The pulse period in seconds.
    float imageEffectTime = 1.0f;

    void OnShow();
    void OnHide();

    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _effectTimeTick = 0.0f;
};
