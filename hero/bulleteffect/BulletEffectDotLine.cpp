/*
 * Books a row of pooled damage areas along the forward direction of each chosen muzzle. ReadFields
 * loads the settings and decides once whether the chain of next effects loops; _doEffect then
 * obeys that flag, picks muzzles, lets _layLine add one timer per spot, starts the next effect and
 * destroys the object. The timers can run after the object is gone, so they work from copies and
 * touch no member.
 */
#include "hero/bulleteffect/BulletEffectDotLine.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "framework/container/Int32.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameRandom.h"
#include "hero/bulleteffect/Dot.h"

#include <algorithm>

QV_REGISTER_TYPE(BulletEffectDotLine)

#define QV_DOT_LINE_FIELDS                                                                                     \
    muzzles, muzzleAmount, dotPrefab, dotCount, dotInterval, dotIntervalKey, dotRadius, lineStart, lineEnd,    \
        lineDotSpace, lineDotInterval

void BulletEffectDotLine::ReadFields(const Engine::Json& qv_j)
{
    Super::ReadFields(qv_j);
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(QV_FIELD_READ_ONE, nextEffectPrefab, QV_DOT_LINE_FIELDS))
    if (!IsValidLine()) {
        Engine::Debug::LogError("BulletEffectDotLine " + name() + " refused: lineDotSpace "
            + std::to_string(lineDotSpace) + " must be above 0 and dotCount " + std::to_string(dotCount)
            + " at least 1");
    }
    _chainRefused = _chainComesBack();
    if (_chainRefused) {
        Engine::Debug::LogError("BulletEffectDotLine " + name() + " refused: its nextEffectPrefab chain comes back to "
            + "a template already in it");
    }
}

// Walks the templates by their next links until one is missing or already seen. For A to B to A,
// seen holds A, then B, and the second A is found, giving true; a next object without a
// BulletEffect ends the walk.
bool BulletEffectDotLine::_chainComesBack() const
{
    std::vector<const Engine::GameObject*> seen{gameObject()};
    const Engine::GameObject* next = nextEffectPrefab.get();
    while (next != nullptr) {
        if (std::find(seen.begin(), seen.end(), next) != seen.end()) {
            return true;
        }
        seen.push_back(next);
        const BulletEffect* effect = next->GetComponent<BulletEffect>();
        next = effect != nullptr ? effect->nextEffectPrefab.get() : nullptr;
    }
    return false;
}

void BulletEffectDotLine::WriteFields(Engine::Json& qv_j) const
{
    Super::WriteFields(qv_j);
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(QV_FIELD_WRITE_ONE, nextEffectPrefab, QV_DOT_LINE_FIELDS))
}

// The refusal is copied along with the fields, because a copy made here doesn't go through the
// check in ReadFields.
bool BulletEffectDotLine::CopyFieldsFrom(const Engine::Object& qv_source)
{
    if (!Super::CopyFieldsFrom(qv_source)) {
        return false;
    }
    const auto& qv_from = static_cast<const BulletEffectDotLine&>(qv_source);
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(QV_FIELD_COPY_ONE, nextEffectPrefab, QV_DOT_LINE_FIELDS))
    _chainRefused = qv_from._chainRefused;
    return true;
}

void BulletEffectDotLine::_doEffect(float, const Gun::ShootCheckTarget&, const Gun::ShootTarget&, const BulletExtraInfo::Ptr&)
{
    // Completing here would start the next effect within this call, and so on round the loop, so
    // the object goes without it.
    if (_chainRefused) {
        Engine::Destroy(gameObject());
        return;
    }
    if (IsValidLine()) {
        // Walks the muzzles once, taking one when the number still wanted is at least b. With 3
        // muzzles and 1 wanted, a pick leaves 0 wanted, which b never goes down to; with none
        // picked by the last muzzle, b can only be 1 and it is taken. An amount of n or more takes
        // all.
        const int n = static_cast<int>(muzzles.size());
        int picked = 0;
        Game::GameRandom& rand = *Game::GameLogicGlobal::getInstance()->activeRand();
        for (int i = 0; i < n; ++i) {
            bool take = muzzleAmount == 0;
            if (!take) {
                // Exactly muzzleAmount of them, every choice as likely.
                const int b = rand.Range(1, n - i);
                take = muzzleAmount - picked >= b;
            }
            if (!take) {
                continue;
            }
            ++picked;
            if (const Engine::Transform* muzzle = muzzles[static_cast<size_t>(i)].get()) {
                _layLine(muzzle->position(), muzzle->forward());
            }
        }
    }
    // Reached for an invalid line as well: it lays nothing but still hands on to the next effect.
    _onEffectComplete();
    Engine::Destroy(gameObject());
}

void BulletEffectDotLine::_layLine(const Engine::Vector3& p, const Engine::Vector3& d) const
{
    struct Spot {
        Engine::Ref<Engine::GameObject> dotPrefab;
        Engine::Vector3 position;
        int dotCount;
        float dotInterval;
        int dotIntervalKey;
        float dotRadius;
        float damage;
        Gun::ShootCheckTarget checkFunc;
        Gun::ShootTarget damageFunc;
        BulletExtraInfo::Ptr extra;
    };
    Game::GameLogicGlobal& run = *Game::GameLogicGlobal::getInstance();
    const Engine::Vector3 dir = Engine::Math::Normalize(d);
    int k = 0;
    // A spacing too small to move x any more ends the line rather than looping on one spot.
    for (float x = lineStart; x <= lineEnd; ++k) {
        Spot spot{dotPrefab, p + dir * x, dotCount, dotInterval, dotIntervalKey, dotRadius, _damage, _checkFunc,
            _damageFunc, _extra};
        // Spot k waits k intervals: from 1 to 3 with spacing 1 and interval 100, the spots at 1, 2
        // and 3 fall due after 0, 100 and 200 ms. lineEnd itself is included.
        const int due = Utility::SaturatingAdd(run.timeCount, Utility::SaturatingMul(k, lineDotInterval));
        run.timer.AddTimer(
            due,
            [spot](int) {
                Engine::GameObject* obj = Utility::GameObjectPool::Fetch(spot.dotPrefab.get());
                if (obj == nullptr) {
                    return false;
                }
                obj->transform()->SetPosition(spot.position);
                if (Dot* dot = obj->GetComponent<Dot>()) {
                    dot->StartDot(spot.dotCount, spot.dotInterval, spot.damage, spot.dotIntervalKey, spot.dotRadius,
                        spot.checkFunc, spot.damageFunc, spot.extra);
                }
                return false;
            },
            true);
        const float next = x + lineDotSpace;
        if (!(next > x)) {
            break;
        }
        x = next;
    }
}
