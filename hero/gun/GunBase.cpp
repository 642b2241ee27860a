/*
 * Picks the target for a gun's next shot and computes how several bullets spread. IsCanShoot
 * collects colliders around the hero into the shared _temps buffer, drops those out of reach,
 * refused by checkFunc or behind an obstacle, and writes the winner back through target, which on
 * entry holds the current one. Initialize must run first: without a stored object there is no
 * shooter, and the search clears target and fails.
 */
#include "hero/gun/GunBase.h"

#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameRandom.h"
#include "hero/buff/PlayerBuffs.h"

#include <cmath>

namespace Gun {

// The hero object, the collider buffer and the search score stay at their defaults in a copy, so
// it needs its own Initialize before it can find a target.
GunBase::GunBase(const GunBase& other)
    : shootRange(other.shootRange), shootLayer(other.shootLayer), obstacleLayer(other.obstacleLayer),
      selectType(other.selectType)
{
}

GunBase& GunBase::operator=(const GunBase& other)
{
    shootRange = other.shootRange;
    shootLayer = other.shootLayer;
    obstacleLayer = other.obstacleLayer;
    selectType = other.selectType;
    return *this;
}

// The first and last shots lie on the edges of the fan: yaw 90, width 30 and count 3 give 75, 90
// and 105.
float GunBase::FanYaw(float yaw, float width, int count, int i)
{
    if (count <= 1) {
        return yaw;
    }
    return yaw - width * 0.5f + width / static_cast<float>(count - 1) * static_cast<float>(i);
}

// Runs from minus half the width to plus half: width 2 and count 3 give -1, 0 and 1.
float GunBase::RowOffset(float width, int count, int i)
{
    if (count <= 1) {
        return 0.0f;
    }
    return width / static_cast<float>(count - 1) * static_cast<float>(i) - width * 0.5f;
}

void GunBase::Initialize(Engine::GameObject* gameObject) { _gameObject = gameObject; }

Engine::Transform* GunBase::_shooter() const
{
    Engine::GameObject* go = _gameObject.get();
    return go != nullptr ? go->transform() : nullptr;
}

float GunBase::GetShootRange(Game::PlayerBuffs* self, int actIndex) const
{
    const int bonus = self != nullptr ? self->CaculateBuffValue(Skill::BuffTmpl::Type_ShootRange, 0, actIndex) : 0;
    // The buff counts in ten-thousandths, so a range of 5 with a bonus of 2000 becomes 6.
    return shootRange * (static_cast<float>(bonus) + 10000.0f) / 10000.0f;
}

bool GunBase::IsCanShoot(Game::PlayerBuffs* self, int actIndex, const Engine::Vector3& muzzlePosition,
    const Engine::Quaternion& /*muzzleRotation*/, const ShootCheckTarget& checkFunc,
    std::optional<Game::GameTransform>& target)
{
    Engine::Transform* hero = _shooter();
    if (hero == nullptr) {
        target.reset();
        return false;
    }
    const Engine::Vector3 heroPos = hero->position();
    // The centre takes its height from the muzzle, and offset is flattened below, so the obstacle
    // ray runs level at muzzle height.
    const Engine::Vector3 centre(heroPos.x, muzzlePosition.y, heroPos.z);
    const Engine::Transform* current = target ? target->realTransform.get() : nullptr;
    const bool keepCurrent = selectType == TargetSelectType::Tp_Random && current != nullptr;

    const float radius = GetShootRange(self, actIndex);
    const int count = Engine::Physics::OverlapSphereNonAlloc(centre, radius, _temps, shootLayer);
    Engine::Transform* selection = nullptr;
    for (int i = 0; i < count; ++i) {
        Engine::Collider* col = _temps[static_cast<size_t>(i)];
        Engine::Transform* trans = col->transform();
        Engine::Vector3 offset = trans->position() - heroPos;
        offset.y = 0.0f;
        const float length = Engine::Math::Magnitude(offset);
        // The reach first: it is cheaper than asking whether the object may be attacked.
        if (length > radius) {
            continue;
        }
        // Nearest first: one no nearer than the choice so far cannot take its place, so it is not
        // asked about or looked at (the check and the line of sight are questions only).
        const float d = Engine::Math::SqrMagnitude(offset);
        // In nearest-first mode _selParamA holds the squared distance of the best choice so far,
        // so it must be compared with d and not with length.
        if (selectType != TargetSelectType::Tp_Random && selection != nullptr && !(d < _selParamA)) {
            continue;
        }
        if (checkFunc && !checkFunc(col->gameObject())) {
            continue;
        }
        if (Engine::Physics::Raycast(centre, offset, length, obstacleLayer)) {
            continue;
        }
        // The current target wins as soon as it passes the same checks as the others, even if a
        // random candidate was already chosen.
        if (keepCurrent && trans == current) {
            target->Update();
            return true;
        }
        if (selectType == TargetSelectType::Tp_Random) {
            if (selection == nullptr) {
                selection = trans;
                _selParamA = 1.0f;
            } else {
                // In random mode _selParamA counts accepted candidates instead. A newcomer
                // replaces the choice only if the roll equals its own number: the third one needs
                // a 3.
                _selParamA += 1.0f;
                const int seen = static_cast<int>(std::trunc(_selParamA));
                const int r = Game::GameLogicGlobal::getInstance()->rand->Range(1, seen);
                if (static_cast<float>(r) == _selParamA) {
                    selection = trans;
                }
            }
        } else {
            selection = trans;
            _selParamA = d;
        }
    }
    if (selection == nullptr) {
        target.reset();
        return false;
    }
    target.emplace(selection);
    return true;
}

} // namespace Gun
