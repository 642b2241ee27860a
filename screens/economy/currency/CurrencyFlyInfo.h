#pragma once
// How a currency counter flies granted amounts in: how many icons a given amount takes, their
// flight time and the burst's effect. The counter's displayed balance is held back while the
// icons fly and climbs as each one lands.
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/Task.h"
#include "engine/ui/RectTransform.h"
#include "framework/effect/GameShootEffect.h"

#include <optional>
#include <vector>

namespace Game {

class CurrencyFlyInfo {
public:
    static constexpr int FrameCurrencyCreateAmount = 5;
    static constexpr float FrameInterval = 0.1f;
    static constexpr int DelayShowTimeOffset = 5;

    // The held-back amount a fly works on.
    enum class HoldKind { AcPoint, Coin, Diamond };

    class CurrencyFlyTmpl {
    public:
        int currencyAmount = 0;
        int flyCurrencyAmt = 1;
        // Carries a CurrencyFly.
        Engine::Ref<Engine::GameObject> currencyPrefab;
        QV_JSON(CurrencyFlyTmpl, currencyAmount, flyCurrencyAmt, currencyPrefab)
    };

    std::vector<CurrencyFlyTmpl> flyTmpls;
    float flyTime = 1.0f;
    std::optional<GameShootEffect> flyEffect;
    QV_JSON(CurrencyFlyInfo, flyTmpls, flyTime, flyEffect)

    // useDelayShow: the fly holds the amount back itself from its start; otherwise the caller
    // already holds it. Either way the landings release it.
    Engine::Task<> DoCoinFly(int currencyValue, Engine::Vector3 fromPos, Engine::Ref<Engine::RectTransform> toPos,
        bool useDelayShow) const;
    Engine::Task<> DoDiamondFly(int currencyValue, Engine::Vector3 fromPos, Engine::Ref<Engine::RectTransform> toPos,
        bool useDelayShow) const;
    Engine::Task<> DoAcPointFly(int currencyValue, Engine::Vector3 fromPos, Engine::Ref<Engine::RectTransform> toPos,
        bool useDelayShow) const;

    // The icon count interpolated between the thresholds around the value; none below them all.
    std::optional<CurrencyFlyTmpl> GetFlyTmpl(int value) const;

    static void Hold(HoldKind kind, int value, int seconds);
    // Never takes a held amount below 0.
    static void Release(HoldKind kind, int value);
    // A caller's hold that no fly will release.
    static void ReleaseUnflown(HoldKind kind, int value, bool useDelayShow);

private:
    Engine::Task<> _doFly(HoldKind kind, int currencyValue, Engine::Vector3 fromPos,
        Engine::Ref<Engine::RectTransform> toPos, bool useDelayShow) const;
    static Engine::Task<> _doCurrencyFly(CurrencyFlyTmpl tmpl, float flyTime, std::optional<GameShootEffect> effect,
        HoldKind kind, int value, Engine::Vector3 fromPos, Engine::Ref<Engine::RectTransform> toPos,
        bool useDelayShow);
};

} // namespace Game
