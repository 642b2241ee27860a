/*
 * Bends an icon's flight to a counter and destroys the icon on arrival. Fly picks a random ratio
 * and an angle from the icon's own sector, turns them into one middle point, and runs a curve
 * through it. The two static helpers also serve AcPointFly.
 */
#include "screens/economy/currency/CurrencyFly.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

namespace Game {

QV_REGISTER_TYPE(CurrencyFly)

Engine::Vector3 CurrencyFly::PathMiddle(Engine::Vector3 start, Engine::Vector3 end, float angle, float ratio)
{
    const Engine::Vector3 d = end - start;
    const float length = glm::length(d);
    // Start and end coincide: there is no direction to bend, and dividing by the length would
    // fail.
    if (length <= 0.0f) {
        return start;
    }
    // Turning the unit direction about z keeps the bend in the screen plane. From (0,0) to (10,0),
    // an angle of 90 and a ratio of 0.1 give the middle point (0,1).
    const Engine::Vector3 bent = Engine::Math::AngleAxis(angle, Engine::Vector3(0.0f, 0.0f, 1.0f)) * (d / length);
    return start + bent * (ratio * length);
}

float CurrencyFly::SectorAngle(int totalCount, int index, float forbiddenAngle)
{
    // A count of 0 or below is taken as 1 to keep the division valid.
    const float sector = (360.0f - 2.0f * forbiddenAngle) / static_cast<float>(totalCount > 0 ? totalCount : 1);
    const float centre = sector * static_cast<float>(index + 1);
    // Ranges of neighbouring icons stay a fifth of a sector apart, so paths spread out. With 4
    // icons and a forbidden angle of 20 the sector is 80, and index 0 draws from 48 to 112.
    return Engine::Random::Range(centre - 0.4f * sector, centre + 0.4f * sector);
}

void CurrencyFly::Fly(Engine::Vector3 endPos, float flyTime, int totoalCount, int index, std::function<void()> completeFunc)
{
    const float ratio = Engine::Random::Range(RatioMin, RatioMax);
    const float angle = SectorAngle(totoalCount, index, ForbiddenAngle);
    const Engine::Vector3 start = transform()->position();
    const Engine::Vector3 middle = PathMiddle(start, endPos, angle, ratio);
    Engine::Ref<Engine::GameObject> self(gameObject());
    Engine::Tweens::Path(transform(), {middle, endPos}, flyTime, Engine::PathType::CatmullRom, false, 10)
        .SetUpdate(true)
        .OnComplete([self, completeFunc = std::move(completeFunc)] {
            // Runs before the icon is looked up, so the callback does not depend on the object
            // still existing.
            if (completeFunc) {
                completeFunc();
            }
            if (Engine::GameObject* obj = self.get()) {
                Engine::Destroy(obj);
            }
        });
}

} // namespace Game
