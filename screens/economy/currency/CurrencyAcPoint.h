#pragma once
// The action-point counter: the displayed points out of the maximum, the countdown to the next
// regenerated point, and the purchase popup. A purchase is already granted when it reports
// here: the counter holds the points back while their icons fly in.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "screens/economy/currency/CurrencyFlyInfo.h"

#include <cstdint>

namespace Game {

class CurrencyAcPoint : public Engine::Component {
    QV_COMPONENT(CurrencyAcPoint, Engine::Component, "Game.CurrencyAcPoint")
    QV_FIELDS(pgValue, txtValue, txtTime, acPointBuyPrefab, acPointFlyPrefab, acPoint, flyInfo)

public:
    static constexpr const char* GlobalTag = "CurrencyAcPoint";
    // Seconds the bought icons fly.
    static constexpr float BuyFlyTime = 1.0f;

    Engine::Ref<Engine::Slider> pgValue;
    Engine::Ref<Engine::Graphic> txtValue;
    Engine::Ref<Engine::Graphic> txtTime;
    Engine::Ref<Engine::GameObject> acPointBuyPrefab;
    Engine::Ref<Engine::GameObject> acPointFlyPrefab;
    Engine::Ref<Engine::Transform> acPoint;
    CurrencyFlyInfo flyInfo;

    void OnClickAcPoint();
    void OnBuySuccess(bool isBuy, int buyCount, Engine::Vector3 buyPos);
    static Engine::Task<> DoAcPointFly(int value, Engine::Vector3 fromPos, bool useDelayShow);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void _startCountDown();
    void _redraw();
    Engine::Routine _buyFly(int buyCount, Engine::Vector3 buyPos);

    bool _isCountDown = false;
    float _timeTick = 0.0f;
    uint64_t _listener = 0;
};

} // namespace Game
