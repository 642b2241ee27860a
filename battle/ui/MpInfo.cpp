/*
 * Keeps one MP widget per active hero in a row and slides the panel that holds them. Update
 * compares the number of active heroes with the last one seen and calls _rebuild when it differs;
 * the rebuild also sets the length by which the panel moves when shut. DoOpen and DoClose only
 * flip the state and swap the two buttons, and Update then does the moving over the following
 * frames. Widgets are kept by hero id, so a hero who stays active keeps the same widget through a
 * rebuild.
 */
#include "battle/ui/MpInfo.h"

#include "battle/ui/PlayerMp.h"
#include "engine/Math.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "framework/ui/MainCanvas.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/roster/PlayerManager.h"
#include "hero/squad/PlayerController.h"

#include <cmath>

using namespace Engine;

QV_REGISTER_TYPE(MpInfo)
QV_REGISTER_METHODS(MpInfo, DoOpen, DoClose)

void MpInfo::Start()
{
    // Room for every hero's gauge from the start: the row is rebuilt when a hero falls or joins.
    const size_t heroes = PlayerManager::getInstance()->GetPlayers().size();
    _playerMps.reserve(heroes);
    _next.reserve(heroes);
    // Set to the opposite first so that the call takes effect.
    _isSpread = !isSpreadOnAwake;
    if (isSpreadOnAwake) {
        DoOpen();
    } else {
        DoClose();
    }
}

void MpInfo::_setButton(CanvasGroup* group, bool shown)
{
    if (group == nullptr) {
        return;
    }
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = shown;
    group->blocksRaycasts = shown;
}

void MpInfo::DoOpen()
{
    if (_isSpread) {
        return;
    }
    _isSpread = true;
    _isMoving = true;
    _setButton(btOpen.get(), false);
    _setButton(btClose.get(), true);
}

void MpInfo::DoClose()
{
    if (!_isSpread) {
        return;
    }
    _isSpread = false;
    _isMoving = true;
    _setButton(btOpen.get(), true);
    _setButton(btClose.get(), false);
}

void MpInfo::_rebuild(int activeAmount)
{
    // Stored even if some hero gets no widget below, so a skipped hero does not cause a new
    // rebuild on every frame.
    _activeAmount = activeAmount;
    const PlayerManager::Players& players = PlayerManager::getInstance()->GetPlayers();
    // Built in the kept list, which then trades places with the shown one.
    std::vector<Ref<GameObject>>& next = _next;
    next.assign(players.size(), nullptr);
    const PlayerController* squad = PlayerController::getInstance();
    RectTransform* panel = pView.get();
    const float height = btOpen.get() != nullptr ? btOpen->transform()->position().y : 0.0f;
    if (squad != nullptr) {
        for (const auto& ref : squad->activePlayers) {
            const GameObject* hero = ref.get();
            const Game::PlayerCtrl* ctrl = hero != nullptr ? hero->GetComponent<Game::PlayerCtrl>() : nullptr;
            if (ctrl == nullptr || ctrl->logic.info == nullptr) {
                continue;
            }
            const int id = ctrl->logic.info->tmplId;
            if (id < 1 || static_cast<size_t>(id) > next.size()) {
                continue;
            }
            const size_t slot = static_cast<size_t>(id - 1);
            // An existing widget is moved over and its old entry emptied, so the loop that
            // destroys the leftovers passes it by.
            if (slot < _playerMps.size() && _playerMps[slot].get() != nullptr) {
                next[slot] = _playerMps[slot];
                _playerMps[slot] = nullptr;
                continue;
            }
            const GameObject* tmpl = playerMpPrefab.get();
            if (tmpl == nullptr || panel == nullptr) {
                continue;
            }
            GameObject* made = Game::MainCanvas::GameInstantiate(
                tmpl, Vector3(0.0f, height, 0.0f), Math::Identity(), panel);
            if (made == nullptr) {
                continue;
            }
            if (PlayerMp* widget = made->GetComponent<PlayerMp>()) {
                widget->SetPlayerId(id);
            }
            next[slot] = made;
        }
    }
    // What remains here belongs to heroes who are no longer active.
    for (const auto& left : _playerMps) {
        if (GameObject* obj = left.get()) {
            Destroy(obj);
        }
    }
    _playerMps.swap(next);
    next.clear();

    // Centres lie one distance apart, starting half a distance in: three widgets at 200 get 100,
    // 300 and 500, and the total length is 700 - 100 = 600. Empty slots take up no room.
    float a = playerMpDistance / 2.0f;
    for (const auto& ref : _playerMps) {
        GameObject* obj = ref.get();
        auto* rect = obj != nullptr ? dynamic_cast<RectTransform*>(obj->transform()) : nullptr;
        if (rect == nullptr) {
            continue;
        }
        const float half = rect->rect().width / 2.0f;
        rect->SetOffsetMin(Vector2(a - half, rect->offsetMin().y));
        rect->SetOffsetMax(Vector2(a + half, rect->offsetMax().y));
        a += playerMpDistance;
    }
    _xTotalLen = a - playerMpDistance / 2.0f;
}

void MpInfo::Update()
{
    // Taken before the rebuild can change it: while no row has been laid out yet this is 0, and
    // the panel then jumps to its target instead of easing there.
    const float lastTotalLen = _xTotalLen;
    const PlayerController* squad = PlayerController::getInstance();
    const int active = squad != nullptr ? static_cast<int>(squad->activePlayers.size()) : 0;
    if (active != _activeAmount) {
        _rebuild(active);
    }
    RectTransform* panel = pView.get();
    if (!_isMoving || panel == nullptr) {
        return;
    }
    const Vector2 from = panel->offsetMin();
    const Vector2 target(_isSpread ? 0.0f : -_xTotalLen, from.y);
    Vector2 next = target;
    // With frames of 0.02 s the factor is 0.06, so a panel at -600 heading for 0 moves to -564.
    // The clamp keeps a frame longer than a third of a second from overshooting. A factor of 0
    // leaves the panel still without ending the slide.
    const float factor = Math::Clamp01(3.0f * Time::deltaTime());
    if (lastTotalLen != 0.0f) {
        next = from + (target - from) * factor;
    }
    // The slide ends once the offset is within a hundredth of a unit of its target: the eased
    // step gets lost in the panel's float arithmetic before it comes any closer.
    if (std::fabs(next.x - target.x) < 0.01f || (next == from && factor > 0.0f)) {
        next = target;
        _isMoving = false;
    }
    panel->SetOffsetMin(next);
    panel->SetOffsetMax(next);
}
