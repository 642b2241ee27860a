/*
 * Computes a buff's value from the current health or attack of the owner's hero through a function
 * chosen at construction. The constructor marks the buff as real-time, so a value cell keeps it
 * apart from its running total and calls CaculateBuffValue at each read. The value functions
 * change nothing; they return the number to use now, or 0 when their condition fails.
 */
#include "skill/kind/BuffRealTime.h"

#include "hero/squad/PlayerController.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/roster/PlayerInfo.h"
#include "skill/owner/BuffOwner.h"
#include "skill/owner/BuffUnit.h"

#include <algorithm>
#include <cmath>

namespace Skill {

namespace {

const Game::PlayerInfo* HeroOf(const Buff& bf)
{
    const BuffOwner* owner = bf.getOwner();
    return owner != nullptr ? BuffUnit::PlayerInfoOf(*owner) : nullptr;
}

// n counted from a health share in steps of `param`, never below `number`.
float StepValue(const BuffTmpl& tmpl, float share)
{
    // With param 0.25, number 1 and value 0.5, a share of 0.6 gives floor(2.4) = 2 steps and a
    // result of 1.0.
    float n = std::floor(share / tmpl.param);
    n = std::max(n, static_cast<float>(tmpl.number));
    // Below one step nothing is granted; a number of 1 or more therefore guarantees a bonus even
    // at share 0.
    return n >= 1.0f ? tmpl.value * n : 0.0f;
}

} // namespace

BuffRealTime::BuffRealTime(BuffTmpl::BuffTypeDef realBuffType, Func caculateFunc)
    : _realBuffType(realBuffType)
    , _caculateFunc(caculateFunc)
{
    isRealTime = true;
}

void BuffRealTime::Initialize(const BuffTmpl& tmpl, BuffOwner& owner)
{
    BuffValue::Initialize(tmpl, owner);
    // Must be set before the owner's AddBuff, which files the buff by valueType.
    valueType = _realBuffType;
}

void BuffRealTime::CaculateBuffValue() { value = _caculateFunc(*this); }

float BuffRealTime::ValueWithOutHurt(const Buff& bf)
{
    const Game::PlayerInfo* hero = HeroOf(bf);
    if (hero == nullptr) {
        return 0.0f;
    }
    return hero->hp >= hero->GetMaxHp() ? bf.getBuffTmpl().value : 0.0f;
}

float BuffRealTime::ValueWeakToStrong(const Buff& bf)
{
    const Game::PlayerInfo* hero = HeroOf(bf);
    if (hero == nullptr || bf.getBuffTmpl().param <= 0.0f) {
        // A param of 0 or less is refused because StepValue divides by it.
        return 0.0f;
    }
    const float m = static_cast<float>(hero->GetMaxHp());
    // The share is the missing health: 400 of 1000 gives 0.6.
    return m > 0.0f ? StepValue(bf.getBuffTmpl(), (m - static_cast<float>(hero->hp)) / m) : 0.0f;
}

float BuffRealTime::ValueHealthToStrong(const Buff& bf)
{
    const Game::PlayerInfo* hero = HeroOf(bf);
    if (hero == nullptr || bf.getBuffTmpl().param <= 0.0f) {
        return 0.0f;
    }
    const float m = static_cast<float>(hero->GetMaxHp());
    return m > 0.0f ? StepValue(bf.getBuffTmpl(), static_cast<float>(hero->hp) / m) : 0.0f;
}

float BuffRealTime::ValueWithMaxAttack(const Buff& bf)
{
    const Game::PlayerInfo* hero = HeroOf(bf);
    if (hero == nullptr) {
        return 0.0f;
    }
    if (const PlayerController* squad = PlayerController::getInstance()) {
        for (const auto& obj : squad->activePlayers) {
            const Game::PlayerCtrl* ctrl = obj ? obj->GetComponent<Game::PlayerCtrl>() : nullptr;
            const Game::PlayerInfo* other = ctrl != nullptr ? ctrl->logic.info.get() : nullptr;
            // Heroes with the same tmplId are skipped, and only a strictly higher attack denies
            // the bonus, so a tie for the highest keeps it.
            if (other != nullptr && other->tmplId != hero->tmplId && other->attack > hero->attack) {
                return 0.0f;
            }
        }
    }
    return bf.getBuffTmpl().value;
}

} // namespace Skill
