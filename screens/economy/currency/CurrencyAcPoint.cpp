/*
 * Draws the action points, including those regenerated since acPointTime, and animates purchases
 * into the counter. While the countdown runs, Update redraws at intervals; reaching the maximum
 * stops it, and a save-data change or a new enable starts it again. Regeneration is computed here
 * for display and is not written back to the account data. A purchase passes from the click
 * through the popup's event to OnBuySuccess, which places a hold, and _buyFly later releases the
 * same amount.
 */
#include "screens/economy/currency/CurrencyAcPoint.h"

#include "account/MgrData.h"
#include "account/MgrRoot.h"
#include "account/MgrRootCtrl.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Wait.h"
#include "framework/config/GameDate.h"
#include "framework/core/QvMain.h"
#include "framework/pool/GoPoolService.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/MainCanvas.h"
#include "framework/ui/ViewStack.h"
#include "screens/economy/currency/AcPointBuy.h"
#include "screens/economy/currency/AcPointFly.h"

#include <cmath>

namespace Game {

QV_REGISTER_TYPE(CurrencyAcPoint)
QV_REGISTER_METHODS(CurrencyAcPoint, OnClickAcPoint)

namespace {

QV::GoPoolService* PoolService()
{
    // Null before the framework is started, so callers have to test it.
    return QV::QvMain::IsStarted() ? &QV::QvMain::Get<QV::GoPoolService>() : nullptr;
}

} // namespace

void CurrencyAcPoint::Awake()
{
    if (QV::GoPoolService* pools = PoolService(); pools != nullptr && acPointFlyPrefab.get() != nullptr) {
        pools->AddPool(acPointFlyPrefab.get(), 20, QV::OnLoadType::ReturnActiveOnload, false);
    }
    // Registers this object under the tag by which the static DoAcPointFly finds it.
    MgrRootCtrl::SetGlobalView(GlobalTag, gameObject());
}

void CurrencyAcPoint::OnEnable()
{
    Engine::Ref<CurrencyAcPoint> self(this);
    // Paired with the removal in OnDisable by tag and id; without that, every enable would add one
    // more listener.
    _listener = MgrData::getInstance()->AddSaveDataChangeListener(MgrRoot::DataSaveTag, [self] {
        if (CurrencyAcPoint* c = self.get()) {
            c->_startCountDown();
        }
    });
    _startCountDown();
}

void CurrencyAcPoint::OnDisable()
{
    MgrData::getInstance()->RemoveSaveDataChangeListener(MgrRoot::DataSaveTag, _listener);
}

void CurrencyAcPoint::_startCountDown()
{
    // A tick of 0 makes the next Update redraw at once instead of waiting out the half second.
    _timeTick = 0.0f;
    _isCountDown = true;
}

void CurrencyAcPoint::Update()
{
    if (!_isCountDown) {
        return;
    }
    _timeTick -= Engine::Time::deltaTime();
    if (_timeTick > 0.0f) {
        return;
    }
    // Two redraws a second are enough for a countdown in whole seconds.
    _timeTick = 0.5f;
    _redraw();
}

// Adds whole regeneration steps to the displayed points. With 10 points shown, a maximum of 30,
// one point per 300 seconds and 700 seconds elapsed, steps is 2, the text reads 12 of 30 and the
// time left is 600 + 300 - 700 = 200 seconds.
void CurrencyAcPoint::_redraw()
{
    MgrRoot* root = MgrRoot::getInstance();
    const RootTemplate& t = root->rootTmpl;
    const int64_t now = Utility::GameDate::GetUnixTime();
    const int shown = root->GetShowAcPoint();
    // Keeps the division below valid when the template's period is 0 or negative.
    const int64_t period = t.acPointAddTime > 0 ? t.acPointAddTime : 1;
    const int64_t elapsed = now - root->dataRoot->acPointTime;
    // A clock behind acPointTime counts as no step, so the points never drop below the shown
    // value.
    const int64_t steps = elapsed > 0 ? elapsed / period : 0;
    const int64_t c = shown + steps * t.acPointAdd;
    const int max = t.GetRealAcPointMax();
    Engine::Slider* slider = pgValue.get();
    if (c < max) {
        const int64_t left = root->dataRoot->acPointTime + steps * period + period - now;
        if (txtTime.get() != nullptr) {
            txtTime->gameObject()->SetActive(true);
        }
        Utility::GameUI::SetTextTime(txtTime.get(), static_cast<int>(left), 2);
        Utility::GameUI::SetText(txtValue.get(), std::nullopt, static_cast<int>(c), max);
        if (slider != nullptr) {
            slider->SetMaxValue(static_cast<float>(max));
            // Set without notifying, so drawing the value does not fire the slider's change event.
            slider->SetValueWithoutNotify(static_cast<float>(c));
        }
        return;
    }
    if (txtTime.get() != nullptr) {
        txtTime->gameObject()->SetActive(false);
    }
    // Points already shown above the maximum stay visible, as 45 of 30, while regeneration itself
    // is capped: 29 shown plus 3 steps reads 30 of 30. The slider stays at its end in both cases.
    Utility::GameUI::SetText(txtValue.get(), std::nullopt, shown >= max ? shown : max, max);
    if (slider != nullptr) {
        slider->SetMaxValue(static_cast<float>(max));
        slider->SetValueWithoutNotify(static_cast<float>(max));
    }
    // Nothing is left to count, so Update idles until _startCountDown is called again.
    _isCountDown = false;
}

void CurrencyAcPoint::OnClickAcPoint()
{
    ViewStack* stack = ViewStack::getInstance();
    if (stack == nullptr || acPointBuyPrefab.get() == nullptr) {
        return;
    }
    Engine::GameObject* popup = stack->CreatePopupView(AcPointBuy::ViewName, acPointBuyPrefab.get(), false);
    AcPointBuy* buy = popup != nullptr ? popup->GetComponent<AcPointBuy>() : nullptr;
    if (buy == nullptr) {
        return;
    }
    Engine::Ref<CurrencyAcPoint> self(this);
    // The popup may outlive this counter, so the handler tests the reference before using it.
    buy->OnBuySuccess.Add([self](bool isBuy, int count, Engine::Vector3 pos) {
        if (CurrencyAcPoint* c = self.get()) {
            c->OnBuySuccess(isBuy, count, pos);
        }
    });
}

void CurrencyAcPoint::OnBuySuccess(bool /*isBuy*/, int buyCount, Engine::Vector3 buyPos)
{
    if (buyCount <= 0) {
        return;
    }
    // Already granted: the counter catches up as the icons arrive.
    const int deadline = static_cast<int>(std::ceil(BuyFlyTime)) + CurrencyFlyInfo::DelayShowTimeOffset;
    // The amount must equal the one _buyFly releases, or the displayed points would drift from the
    // granted ones.
    CurrencyFlyInfo::Hold(CurrencyFlyInfo::HoldKind::AcPoint, buyCount, deadline);
    StartCoroutine(_buyFly(buyCount, buyPos));
}

// Launches one icon per bought point from the popup's position, then waits out the flight and
// releases the hold. The release does not depend on the icons: with no pool or prefab nothing
// flies, but the points still appear after the wait.
Engine::Routine CurrencyAcPoint::_buyFly(int buyCount, Engine::Vector3 buyPos)
{
    QV::GoPoolService* pools = PoolService();
    // Without a dedicated target the icons head for the counter's own position.
    const Engine::Vector3 endPos = acPoint.get() != nullptr ? acPoint->position() : transform()->position();
    for (int i = 0; i < buyCount; ++i) {
        Engine::GameObject* icon = nullptr;
        if (pools != nullptr && acPointFlyPrefab.get() != nullptr) {
            icon = pools->Fetch(acPointFlyPrefab.get(), buyPos, Engine::Math::Identity(), transform());
        }
        if (AcPointFly* fly = icon != nullptr ? icon->GetComponent<AcPointFly>() : nullptr) {
            fly->Fly(endPos, BuyFlyTime, buyCount, i);
        }
    }
    co_await Engine::WaitForSecondsRealtime{BuyFlyTime};
    CurrencyFlyInfo::Release(CurrencyFlyInfo::HoldKind::AcPoint, buyCount);
}

Engine::Task<> CurrencyAcPoint::DoAcPointFly(int value, Engine::Vector3 fromPos, bool useDelayShow)
{
    Engine::GameObject* obj = MgrRootCtrl::GetGlobalView(GlobalTag);
    CurrencyAcPoint* counter = obj != nullptr ? obj->GetComponent<CurrencyAcPoint>() : nullptr;
    // With no registered counter there is nothing to fly into, so the amount is settled here
    // instead of by a flight.
    if (counter == nullptr) {
        CurrencyFlyInfo::ReleaseUnflown(CurrencyFlyInfo::HoldKind::AcPoint, value, useDelayShow);
        co_return;
    }
    Engine::Task<> fly = counter->flyInfo.DoAcPointFly(
        value, fromPos, Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(counter->transform())),
        useDelayShow);
    co_await fly;
}

} // namespace Game
