#pragma once
// The small bar above one enemy: hidden at full health, shown from the first hit, with an
// optional trailing bar that slides down after the health so a hit shows what it took.
#include "enemy/attack/EnemyAttack.h"
#include "enemy/boss/EnemyAttackSkill.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

class EnemyHp : public Engine::Component {
    QV_COMPONENT(EnemyHp, Engine::Component, "EnemyHp")
    QV_FIELDS(eLogic, eBossLogic, whiteSlider, whiteSpeed)

public:
    Engine::Ref<EnemyAttack> eLogic;
    Engine::Ref<EnemyAttackSkill> eBossLogic;
    Engine::Ref<Engine::Slider> whiteSlider;
    float whiteSpeed = 1.0f;

    void Awake() override;
    void Update() override;

    // The trailing fraction after one frame toward the health fraction f: a rise shows at once.
    static float TrailToward(float last, float fraction, float deltaTime, float speed);
    // Health over maximum; an empty maximum reads as an empty bar.
    static float Fraction(float health, float maxHealth);

private:
    void _updateFrom(const EnemyInfo& info);

    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _lastWhiteValue = 1.0f;
};
