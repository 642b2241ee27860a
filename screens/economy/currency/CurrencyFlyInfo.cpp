/*
 * Turns a granted amount into a burst of flying icons and keeps the displayed balance in step with
 * them. The public fly calls differ only in the hold they work on and all go through _doFly, which
 * picks an icon count with GetFlyTmpl and awaits _doCurrencyFly. The amount is held back before
 * the first icon starts, then released share by share as icons land. The holds themselves live in
 * MgrRoot, so landings need no living counter.
 */
#include "screens/economy/currency/CurrencyFlyInfo.h"

#include "account/MgrRoot.h"
#include "framework/ui/MainCanvas.h"
#include "screens/economy/currency/CurrencyFly.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

// Returns a reference into MgrRoot. Diamond leaves the switch by break, so the last return serves
// it and every path yields a value.
int& HeldAmount(CurrencyFlyInfo::HoldKind kind)
{
    MgrRoot* root = MgrRoot::getInstance();
    switch (kind) {
    case CurrencyFlyInfo::HoldKind::AcPoint:
        return root->delayShowAcPoint;
    case CurrencyFlyInfo::HoldKind::Coin:
        return root->delayShowCoin;
    case CurrencyFlyInfo::HoldKind::Diamond:
        break;
    }
    return root->delayShowDiamond;
}

void ChangeHold(CurrencyFlyInfo::HoldKind kind, int value, int seconds)
{
    MgrRoot* root = MgrRoot::getInstance();
    switch (kind) {
    case CurrencyFlyInfo::HoldKind::AcPoint:
        root->ChangeDelayShowAcPoint(value, seconds);
        return;
    case CurrencyFlyInfo::HoldKind::Coin:
        root->ChangeDelayShowCoin(value, seconds);
        return;
    case CurrencyFlyInfo::HoldKind::Diamond:
        root->ChangeDelayShowDiamond(value, seconds);
        return;
    }
}

} // namespace

void CurrencyFlyInfo::Hold(HoldKind kind, int value, int seconds) { ChangeHold(kind, value, seconds); }

// Gives back at most what is still held: with 30 held, a release of 50 gives back 30, and with
// nothing held it does nothing.
void CurrencyFlyInfo::Release(HoldKind kind, int value)
{
    // A deadline may have cleared the hold already: the counter must not over-show.
    const int release = std::min(value, std::max(HeldAmount(kind), 0));
    if (release > 0) {
        ChangeHold(kind, -release, 0);
    }
}

// With useDelayShow the fly would have made the hold itself, and it has not started, so there is
// nothing to give back. Only a hold made earlier by the caller is released.
void CurrencyFlyInfo::ReleaseUnflown(HoldKind kind, int value, bool useDelayShow)
{
    if (!useDelayShow) {
        Release(kind, value);
    }
}

std::optional<CurrencyFlyInfo::CurrencyFlyTmpl> CurrencyFlyInfo::GetFlyTmpl(int value) const
{
    const CurrencyFlyTmpl* lower = nullptr;
    const CurrencyFlyTmpl* upper = nullptr;
    // Finds the nearest threshold at or below the value and the nearest above it in one pass, so
    // flyTmpls needs no order. The strict comparisons let the first of equal thresholds win.
    for (const CurrencyFlyTmpl& t : flyTmpls) {
        if (t.currencyAmount <= value) {
            if (lower == nullptr || t.currencyAmount > lower->currencyAmount) {
                lower = &t;
            }
        } else if (upper == nullptr || t.currencyAmount < upper->currencyAmount) {
            upper = &t;
        }
    }
    if (lower == nullptr) {
        return std::nullopt;
    }
    // Above the highest threshold the icon count stays flat instead of being extrapolated.
    if (upper == nullptr) {
        return *lower;
    }
    CurrencyFlyTmpl t = *lower;
    // The divisor is at least 1, because lower is at or below the value and upper is above it.
    // With thresholds 100 for 5 icons and 200 for 10, a value of 150 gives 50 * 5 / 100 = 2.5, cut
    // to 2, so 7 icons fly. The prefab stays that of the lower threshold.
    const float span = static_cast<float>(value - lower->currencyAmount) *
        static_cast<float>(upper->flyCurrencyAmt - lower->flyCurrencyAmt) /
        static_cast<float>(upper->currencyAmount - lower->currencyAmount);
    t.flyCurrencyAmt = lower->flyCurrencyAmt + static_cast<int>(span);
    return t;
}

Engine::Task<> CurrencyFlyInfo::DoCoinFly(
    int currencyValue, Engine::Vector3 fromPos, Engine::Ref<Engine::RectTransform> toPos, bool useDelayShow) const
{
    return _doFly(HoldKind::Coin, currencyValue, fromPos, toPos, useDelayShow);
}

Engine::Task<> CurrencyFlyInfo::DoDiamondFly(
    int currencyValue, Engine::Vector3 fromPos, Engine::Ref<Engine::RectTransform> toPos, bool useDelayShow) const
{
    return _doFly(HoldKind::Diamond, currencyValue, fromPos, toPos, useDelayShow);
}

Engine::Task<> CurrencyFlyInfo::DoAcPointFly(
    int currencyValue, Engine::Vector3 fromPos, Engine::Ref<Engine::RectTransform> toPos, bool useDelayShow) const
{
    return _doFly(HoldKind::AcPoint, currencyValue, fromPos, toPos, useDelayShow);
}

Engine::Task<> CurrencyFlyInfo::_doFly(HoldKind kind, int currencyValue, Engine::Vector3 fromPos,
    Engine::Ref<Engine::RectTransform> toPos, bool useDelayShow) const
{
    const std::optional<CurrencyFlyTmpl> tmpl = GetFlyTmpl(currencyValue);
    // The count test also protects the division by the icon count in _doCurrencyFly.
    if (!tmpl.has_value() || tmpl->flyCurrencyAmt <= 0) {
        ReleaseUnflown(kind, currencyValue, useDelayShow);
        co_return;
    }
    // The burst owns copies: the counter may go while its icons fly.
    Engine::Task<> burst = _doCurrencyFly(*tmpl, flyTime, flyEffect, kind, currencyValue, fromPos, toPos, useDelayShow);
    co_await burst;
}

Engine::Task<> CurrencyFlyInfo::_doCurrencyFly(CurrencyFlyTmpl tmpl, float flyTime,
    std::optional<GameShootEffect> effect, HoldKind kind, int value, Engine::Vector3 fromPos,
    Engine::Ref<Engine::RectTransform> toPos, bool useDelayShow)
{
    const int n = tmpl.flyCurrencyAmt;
    const int perIcon = value / n;
    const int batches = n / FrameCurrencyCreateAmount;
    // Whole seconds, rounded up, that cover the flight and the waits between batches, plus a
    // margin. For flyTime 1 and 12 icons: 2 batches, ceil(1.2) = 2, plus 5 gives 7.
    const int deadline = static_cast<int>(std::ceil(flyTime + static_cast<float>(batches) * FrameInterval)) +
        DelayShowTimeOffset;
    // The deadline of a caller's hold also starts now, so a lost icon cannot hold it for ever.
    Hold(kind, useDelayShow ? value : 0, deadline);
    if (effect.has_value()) {
        effect->Play();
    }
    int left = value;
    for (int i = 0; i < n; ++i) {
        // The first batch starts at once; a wait comes before icons 5, 10 and so on.
        if (i >= 1 && i % FrameCurrencyCreateAmount == 0) {
            co_await Engine::Delay{static_cast<int>(FrameInterval * 1000.0f)};
        }
        // The last icon carries the rest of the integer division, so the shares add up to the
        // value: 103 over 10 icons is nine times 10 and then 13.
        const int amount = i == n - 1 ? left : perIcon;
        left -= amount;
        // Resolved anew for each icon, since the target may have gone during a wait between
        // batches.
        Engine::RectTransform* target = toPos.get();
        Engine::GameObject* icon = target != nullptr
            ? MainCanvas::GameInstantiate(tmpl.currencyPrefab.get(), fromPos, Engine::Math::Identity(), target)
            : nullptr;
        CurrencyFly* fly = icon != nullptr ? icon->GetComponent<CurrencyFly>() : nullptr;
        if (fly == nullptr) {
            // Nothing will land: the counter shows the amount now.
            Release(kind, amount);
            continue;
        }
        fly->Fly(target->position(), flyTime, FrameCurrencyCreateAmount, i % FrameCurrencyCreateAmount,
            [kind, amount] { Release(kind, amount); });
    }
    // The wait starts after the last icon is launched, so the task ends about when that icon lands
    // rather than when it leaves.
    co_await Engine::Delay{static_cast<int>(std::floor(flyTime * 1000.0f))};
}

} // namespace Game
