/*
 * Update and a repeating timer do separate work here. Update eases the rig toward the mean
 * position of the squad's active heroes, while the timer runs CheckHide, which casts a ray at each
 * hero and swaps the materials of the renderers it meets. Awake builds the id lookup that
 * CheckHide uses to pick replacements, so it must run before the first check. _alphaMeshMap
 * carries the state from one check to the next: a hit stamps its entry with the current tick, and
 * an entry left with an older stamp is due to be restored.
 */
#include "hero/camera/CameraController.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "hero/squad/PlayerController.h"

#include <algorithm>

using namespace Engine;

QV_REGISTER_TYPE(CameraController)

void CameraController::Awake()
{
    // A null here is tolerated: Update and CheckHide ask for the instance again.
    _playerController = PlayerController::getInstance();
    for (size_t i = 0; i < alpthMaterials.size(); ++i) {
        if (const Material* original = alpthMaterials[i].originalMaterial.get()) {
            // emplace keeps the first index for an id, so if the table lists the same original
            // twice, the earlier entry wins.
            _materialReplaceMap.emplace(original->GetInstanceID(), i);
        }
    }
}

void CameraController::OnEnable()
{
    GameTimer* timer = GameTimer::getInstance();
    _timerOwner = timer;
    // The first check at once, then every interval.
    _checkHideTimer = timer->AddConstTimer(0.0f, CheckInterval, [this] { CheckHide(); });
}

void CameraController::OnDisable()
{
    if (_checkHideTimer != nullptr) {
        if (GameTimer* timer = _timerOwner.get()) {
            timer->RemoveTimer(_checkHideTimer);
        }
        // Cleared so that a second disable does not remove the same timer again.
        _checkHideTimer = nullptr;
    }
}

void CameraController::Update()
{
    PlayerController* squad = _playerController;
    if (squad == nullptr) {
        squad = _playerController = PlayerController::getInstance();
    }
    if (squad == nullptr) {
        return;
    }
    Vector3 sum(0.0f);
    int count = 0;
    for (const auto& ref : squad->activePlayers) {
        if (const GameObject* hero = ref.get()) {
            sum += hero->transform()->position();
            ++count;
        }
    }
    // With no hero left the rig stays where it is; the mean would otherwise divide by zero.
    if (count == 0) {
        return;
    }
    const Vector3 centre = sum / static_cast<float>(count);
    // The fraction depends on the frame time: moveSpeed 5 and a 0.02 s frame give 0.1 of the
    // remaining way.
    transform()->SetPosition(Math::Slerp(transform()->position(), centre, Time::deltaTime() * moveSpeed));
}

bool CameraController::IsSeeThrough(const Renderer* renderer) const
{
    return renderer != nullptr &&
        std::any_of(_alphaMeshMap.begin(), _alphaMeshMap.end(),
            [&](const auto& entry) { return entry.first == renderer->GetInstanceID(); });
}

void CameraController::CheckHide()
{
    const Camera* cam = Camera::main();
    if (cam == nullptr) {
        return;
    }
    // Runs from 1 to 65536 and then back to 1 (65536 % 65536 + 1), so it cannot overflow and two
    // successive checks have different stamps.
    _tickCount = (_tickCount % 65536) + 1;
    PlayerController* squad = _playerController != nullptr ? _playerController : PlayerController::getInstance();
    // Without a squad nothing is stamped, so the restore at the end still undoes the swaps, one
    // per check.
    if (squad != nullptr) {
        const Vector3 camPos = cam->transform()->position();
        for (const auto& ref : squad->activePlayers) {
            const GameObject* hero = ref.get();
            if (hero == nullptr) {
                continue;
            }
            const Vector3 heroPos = hero->transform()->position();
            const Ray ray = cam->ScreenPointToRay(cam->WorldToScreenPoint(heroPos));
            // The ray is only as long as the distance from camera to hero, which leaves out
            // scenery far behind the hero. The buffer has room for 8 hits per hero.
            const int hits = Physics::RaycastNonAlloc(ray, _rayResult, Math::Distance(camPos, heroPos), alphaLayerMask);
            for (int i = 0; i < hits; ++i) {
                const Collider* collider = _rayResult[static_cast<size_t>(i)].collider;
                Renderer* renderer = collider != nullptr ? collider->gameObject()->GetComponent<Renderer>() : nullptr;
                if (renderer == nullptr) {
                    continue;
                }
                const int id = renderer->GetInstanceID();
                auto seen = std::find_if(
                    _alphaMeshMap.begin(), _alphaMeshMap.end(), [&](const auto& entry) { return entry.first == id; });
                // Already swapped, by an earlier check or by another hero's ray in this one. Only
                // the stamp is renewed: recording the renderer again would store the see-through
                // materials as its originals.
                if (seen != _alphaMeshMap.end()) {
                    seen->second.tickCount = _tickCount;
                    continue;
                }
                AlpahMeshInfo info;
                info.alphaRenderer = renderer;
                for (const auto& mat : renderer->sharedMaterials) {
                    info.originalMaterials.push_back(mat);
                }
                // Own copies come after the originals are recorded: making them swaps them in.
                const std::vector<Material*> own = renderer->materials();
                std::vector<Material*> swapped;
                // One material goes into swapped for each original slot, so the slot order of the
                // renderer is kept.
                for (size_t k = 0; k < info.originalMaterials.size(); ++k) {
                    const Material* original = info.originalMaterials[k].get();
                    Material* mine = k < own.size() ? own[k] : nullptr;
                    const auto found = original != nullptr ? _materialReplaceMap.find(original->GetInstanceID())
                                                           : _materialReplaceMap.end();
                    const MaterialReplace* replace =
                        found != _materialReplaceMap.end() ? &alpthMaterials[found->second] : nullptr;
                    // A slot ends in one of three ways: the table's alphaMaterial, the renderer's
                    // own copy with its alpha set to alphaValue (an alpha of 1 becomes 0.3 for an
                    // alphaValue of 0.3), or the own copy unchanged when the table has no entry
                    // for it.
                    if (replace != nullptr && replace->alphaMaterial.get() != nullptr) {
                        swapped.push_back(replace->alphaMaterial.get());
                    } else {
                        if (replace != nullptr && mine != nullptr) {
                            Color c = mine->color();
                            c.a = replace->alphaValue;
                            mine->SetColor(c);
                        }
                        swapped.push_back(mine);
                    }
                }
                renderer->SetSharedMaterials(swapped);
                info.tickCount = _tickCount;
                _alphaMeshMap.emplace_back(id, std::move(info));
            }
        }
    }
    // One restore per check keeps the swaps back cheap.
    auto stale = std::find_if(_alphaMeshMap.begin(), _alphaMeshMap.end(),
        [&](const auto& entry) { return entry.second.tickCount != _tickCount; });
    // Three renderers that go stale together come back over three checks, the last about 0.6 s
    // after the first. If the renderer itself is gone, only its entry is dropped.
    if (stale != _alphaMeshMap.end()) {
        if (Renderer* renderer = stale->second.alphaRenderer.get()) {
            renderer->sharedMaterials = stale->second.originalMaterials;
        }
        _alphaMeshMap.erase(stale);
    }
}
