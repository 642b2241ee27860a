/*
 * Fills one gauge from a logic timer, spends it through TryUseMp and shows it on a widget that
 * Update moves along with the squad. Timer, use and display share only mp, so a change to it shows
 * at the next Update that finds a hero to follow. Start registers the timer with a bare this
 * pointer, and OnDestroy has to take it back.
 */
#include "battle/ui/GlobalMp.h"

#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/move/PlayerRun.h"
#include "hero/squad/PlayerController.h"
#include "skill/global/BuffGlobalValueMgr.h"

#include <algorithm>
#include <cmath>

using namespace Engine;

namespace Game {

QV_REGISTER_TYPE(GlobalMp)

bool GlobalMp::_hasAttackTarget()
{
    const PlayerController* squad = PlayerController::getInstance();
    if (squad == nullptr) {
        return false;
    }
    for (const auto& ref : squad->activePlayers) {
        // The squad holds references, so a hero that no longer resolves is passed over here and in
        // the other walks.
        const GameObject* hero = ref.get();
        const PlayerCtrl* ctrl = hero != nullptr ? hero->GetComponent<PlayerCtrl>() : nullptr;
        if (ctrl != nullptr && ctrl->logic.attackCtrl.attackTarget.get() != nullptr) {
            return true;
        }
    }
    return false;
}

// A target is required here even when needAttackTarget is off, as that flag governs only the gain.
bool GlobalMp::IsCanUseMp() const
{
    return mp >= GameLogicGlobal::maxMp && _hasAttackTarget();
}

bool GlobalMp::TryUseMp()
{
    if (!IsCanUseMp()) {
        return false;
    }
    // Paid before the events go out, so a use from inside an MP attack sees the reduced gauge and
    // is refused unless enough is left.
    mp -= GameLogicGlobal::maxMp;
    if (!shakes.empty()) {
        CameraShake::PlayOnMainCamera(shakes);
    }
    if (handheld) {
        Application::Vibrate();
    }
    const PlayerController* squad = PlayerController::getInstance();
    if (squad != nullptr) {
        // A copy: an MP attack may change the squad. In the kept list, unless a use inside
        // an MP attack is walking it.
        std::vector<Engine::Ref<GameObject>> local;
        std::vector<Engine::Ref<GameObject>>& heroes = _usingHeroes ? local : _heroes;
        // Read before the flag is set: only the outermost use may clear it. If an inner use did, a
        // further one could overwrite the list still being walked.
        const bool outer = !_usingHeroes;
        _usingHeroes = true;
        heroes.assign(squad->activePlayers.begin(), squad->activePlayers.end());
        for (const auto& ref : heroes) {
            // Resolved only at its turn, because an earlier hero's MP attack may have removed this
            // one.
            GameObject* hero = ref.get();
            PlayerCtrl* ctrl = hero != nullptr ? hero->GetComponent<PlayerCtrl>() : nullptr;
            if (ctrl != nullptr) {
                ctrl->logic.events.InvokeEvent(PlayerEvent::EventType::EvtTp_ForceMpUse, nullptr);
            }
        }
        if (outer) {
            _usingHeroes = false;
        }
    }
    return true;
}

void GlobalMp::Start()
{
    // Every stage begins with a full gauge.
    mp = GameLogicGlobal::maxMp;
    constexpr size_t kSquadRoom = 8;
    _heroes.reserve(kSquadRoom);
    if (!shakes.empty()) {
        CameraShake::PrepareOnMainCamera(shakes.size());
    }
    if (GameObject* eft = mpFullEffect.get()) {
        eft->SetActive(false);
    }
    GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    // An interval of 0 or less becomes 1, so the timer always gets a positive period.
    const int interval = std::max(1, mpAddInterval);
    _mpTimer = g.timer.AddConstTimer(g.timeCount + interval, interval, [this](int) {
        _onMpTimer();
        return true;
    }, true);
}

void GlobalMp::_onMpTimer()
{
    if (needAttackTarget && !_hasAttackTarget()) {
        return;
    }
    int64_t gain = mpAdd;
    if (mpAddGlobalValueKey > 0) {
        const float v = Skill::BuffGlobalValueMgr::getInstance()->GetEffectValue(mpAddGlobalValueKey);
        if (v > 0.0f) {
            // With mpAdd 10 and a value of 250 the extra is 2.5, floored to 2, for a gain of 12.
            // The clamp below keeps the double within a range that converts to an integer safely.
            const double extra = std::floor(static_cast<double>(v) * mpAdd / 1000.0);
            gain += static_cast<int64_t>(std::clamp(extra, -1.0e9, 1.0e9));
        }
    }
    // Added in 64 bits, so a large gain stops at the full gauge instead of overflowing.
    mp = static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(mp) + gain, INT32_MIN, GameLogicGlobal::maxMp));
}

void GlobalMp::Update()
{
    const PlayerController* squad = PlayerController::getInstance();
    if (squad == nullptr || squad->activePlayers.empty()) {
        return;
    }
    Vector3 sum(0.0f);
    int count = 0;
    for (const auto& ref : squad->activePlayers) {
        const GameObject* hero = ref.get();
        if (hero == nullptr) {
            continue;
        }
        const PlayerRun* run = hero->GetComponent<PlayerRun>();
        // Heroes still assembling would pull the centre away from the squad, so they do not count.
        if (run != nullptr && run->onInitAssemble) {
            continue;
        }
        sum += hero->transform()->position();
        ++count;
    }
    // Nobody to follow: this also avoids dividing by zero, and leaves the slider and the full
    // effect as they are.
    if (count == 0) {
        return;
    }
    Vector3 centre = sum / static_cast<float>(count);
    const Vector3 pos = transform()->position();
    centre.y = pos.y;
    Vector3 next = Math::Slerp(pos, centre, Time::deltaTime() * moveSpeed);
    // The widget keeps its own height. Levelling the centre is not enough, since a spherical
    // interpolation can leave the plane of its end points.
    next.y = pos.y;
    transform()->SetPosition(next);

    if (Slider* slider = mpSlider.get()) {
        // Multiplied before dividing, in 64 bits, to keep precision without overflow. The division
        // truncates, so the slider reaches its maximum only at a full gauge.
        const int64_t shown = static_cast<int64_t>(mpSliderMaxValue) * mp / GameLogicGlobal::maxMp;
        slider->SetValue(static_cast<float>(shown));
    }
    const bool full = mp >= GameLogicGlobal::maxMp;
    // Acts on changes only, so the effect plays once per filling. The flag begins false while
    // Start fills the gauge, so the first update that gets here already switches the effect on.
    if (full != _isMpFull) {
        _isMpFull = full;
        if (GameObject* eft = mpFullEffect.get()) {
            eft->SetActive(full);
        }
        if (full && mpFullEffects.has_value()) {
            mpFullEffects->Play();
        }
    }
}

void GlobalMp::OnDestroy()
{
    if (_mpTimer != nullptr) {
        GameLogicGlobal::getInstance()->timer.RemoveTimer(_mpTimer);
        _mpTimer = nullptr;
    }
}

} // namespace Game
