#pragma once
// Carries a thrown object along an arc to its landing point, then calls back.
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/TypeRegistry.h"

#include <functional>
#include <optional>

class EnemyBossSummonAppearThrowNode : public Engine::Component {
    QV_COMPONENT(EnemyBossSummonAppearThrowNode, Engine::Component, "EnemyBossSummonAppearThrowNode")

public:
    class ThrowInfo {
        QV_TYPE_NAME("EnemyBossSummonAppearThrow.ThrowInfo")

    public:
        // Units per second along the chord.
        float speed = 10.0f;
        // The lower, the higher the arc.
        float flyHeight = 4.0f;
        QV_JSON(ThrowInfo, speed, flyHeight)
    };

    void DoThrow(const ThrowInfo& throwInfo, const Engine::Vector3& targetPos, std::function<void()> completeFunc);
    void Update() override;

    bool isFlying() const { return _throwInfo.has_value(); }

private:
    float _totalTime = 0.0f;
    Engine::Vector3 _start{0.0f};
    Engine::Vector3 _target{0.0f};
    Engine::Vector3 _center{0.0f};
    float _realSpeed = 0.0f;
    std::optional<ThrowInfo> _throwInfo;
    std::function<void()> _completeFunc;
};
