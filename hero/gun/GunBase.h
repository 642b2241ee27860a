#pragma once
// The settings and target search every hero gun shares: a sphere of the shoot range around the
// hero at muzzle height, candidates the shooter accepts and can see, chosen nearest-first or at
// random (a random pick stays while it is still valid).
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "hero/gun/IGunBase.h"

#include <array>

namespace Engine {
class Collider;
class Transform;
}

namespace Gun {

class GunBase : public IGunBase {
    QV_TYPE_NAME("Gun.GunBase")

public:
    enum class TargetSelectType : int { Tp_MinDistance = 1, Tp_Random = 2 };

    float shootRange = 5.0f;
    int shootLayer = 0;
    int obstacleLayer = 0;
    TargetSelectType selectType = TargetSelectType::Tp_MinDistance;
    QV_JSON(GunBase, shootRange, shootLayer, obstacleLayer, selectType)

    GunBase() = default;
    // A copy is a new gun: it shares the settings, not the search state.
    GunBase(const GunBase& other);
    GunBase& operator=(const GunBase& other);

    virtual void Initialize(Engine::GameObject* gameObject);
    bool IsCanShoot(Game::PlayerBuffs* self, int actIndex, const Engine::Vector3& muzzlePosition,
        const Engine::Quaternion& muzzleRotation, const ShootCheckTarget& checkFunc,
        std::optional<Game::GameTransform>& target) override;
    void Shoot(Game::PlayerBuffs* /*self*/, int /*actIndex*/, float /*damage*/, const Engine::Vector3& /*muzzlePosition*/,
        const Engine::Quaternion& /*muzzleRotation*/, const Game::GameTransform* /*target*/,
        const ShootCheckTarget& /*checkFunc*/, const ShootTarget& /*damageFunc*/) override
    {
    }
    float GetShootRange(Game::PlayerBuffs* self, int actIndex) const;

    Engine::GameObject* gameObject() const { return _gameObject.get(); }

    // Spreads evenly over `width` centred on the aim; a count of 1 stays on the aim (the even
    // spread would divide by zero). Pets spread their shots the same way.
    static float FanYaw(float yaw, float width, int count, int i);
    static float RowOffset(float width, int count, int i);

protected:

    // The hero's transform, handed to bullets as their shooter.
    Engine::Transform* _shooter() const;

    Engine::Ref<Engine::GameObject> _gameObject;
    std::array<Engine::Collider*, 256> _temps{};
    float _selParamA = 0.0f;
};

} // namespace Gun
