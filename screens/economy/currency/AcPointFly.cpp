/*
 * Sends one icon along a curved path to the counter, then gives the object back to the pool. The
 * bend comes from the helpers of CurrencyFly, with this class's own ratio range and forbidden
 * angle.
 */
#include "screens/economy/currency/AcPointFly.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/core/QvMain.h"
#include "framework/pool/GoPoolService.h"
#include "screens/economy/currency/CurrencyFly.h"

namespace Game {

QV_REGISTER_TYPE(AcPointFly)

void AcPointFly::Fly(Engine::Vector3 endPos, float flyTime, int totalCount, int index)
{
    const float ratio = Engine::Random::Range(RatioMin, RatioMax);
    const float angle = CurrencyFly::SectorAngle(totalCount, index, ForbiddenAngle);
    const Engine::Vector3 start = transform()->position();
    const Engine::Vector3 middle = CurrencyFly::PathMiddle(start, endPos, angle, ratio);
    // The object may be destroyed during the flight, so the completion tests this reference first.
    Engine::Ref<Engine::GameObject> self(gameObject());
    Engine::Tweens::Path(transform(), {middle, endPos}, flyTime, Engine::PathType::CatmullRom, false, 10)
        .SetEase(Engine::Ease::InQuad)
        .OnComplete([self] {
            Engine::GameObject* obj = self.get();
            if (obj == nullptr) {
                return;
            }
            // An icon that cannot be returned, because the framework is not started or the pool
            // refuses it, is destroyed so that it does not stay on screen.
            if (!QV::QvMain::IsStarted() || !QV::QvMain::Get<QV::GoPoolService>().Return(obj, false)) {
                Engine::Destroy(obj);
            }
        });
}

} // namespace Game
