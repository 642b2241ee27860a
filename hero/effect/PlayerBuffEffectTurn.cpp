/*
 * Keeps a list of effects with one index and one clock: Update shows the effect at the index until
 * its time is up, hides it and moves on.
 */
#include "hero/effect/PlayerBuffEffectTurn.h"

#include "engine/Time.h"

namespace Game {

QV_REGISTER_TYPE(PlayerBuffEffectTurn)

void PlayerBuffEffectTurn::AddBuffEffect(Engine::GameObject* eft, float playTime)
{
    if (eft != nullptr) {
        eft->SetActive(false);
    }
    _eftList.push_back(TurnInfo{eft, playTime});
}

void PlayerBuffEffectTurn::Update()
{
    if (_eftList.empty()) {
        return;
    }
    // Past the end the round starts again: with three effects, index 3 becomes 0.
    if (_playIndex >= _eftList.size()) {
        _playIndex %= _eftList.size();
        _playTimeTick = 0.0f;
    }
    TurnInfo& cur = _eftList[_playIndex];
    Engine::GameObject* eft = cur.eftCase.get();
    // The effect was destroyed. Erasing it moves the next one into this index, so the index stays
    // and the clock restarts for the newcomer.
    if (eft == nullptr) {
        _eftList.erase(_eftList.begin() + static_cast<std::ptrdiff_t>(_playIndex));
        _playTimeTick = 0.0f;
        return;
    }
    _playTimeTick += Engine::Time::deltaTime();
    // An effect whose play time is no longer than its first frame is passed over without being
    // shown.
    if (_playTimeTick < cur.playDuration) {
        if (!eft->activeSelf()) {
            eft->SetActive(true);
        }
        return;
    }
    eft->SetActive(false);
    ++_playIndex;
    _playTimeTick = 0.0f;
}

} // namespace Game
