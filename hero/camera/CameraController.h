#pragma once
// The battle camera rig: follows the centre of the living heroes, and every 0.3 s of scaled time
// makes the scenery that hides a hero see-through, swapping it back once nothing is hidden.
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/TypeRegistry.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/timer/global/GameTimer.h"

#include <array>
#include <map>
#include <vector>

class PlayerController;

class CameraController : public Engine::Component {
    QV_COMPONENT(CameraController, Engine::Component, "CameraController")

public:
    struct MaterialReplace {
        Engine::Ref<Engine::Material> originalMaterial;
        // Optional: without it the renderer's own copy gets alphaValue.
        Engine::Ref<Engine::Material> alphaMaterial;
        float alphaValue = 0.0f;
        QV_JSON(MaterialReplace, originalMaterial, alphaMaterial, alphaValue)
    };

    struct AlpahMeshInfo {
        Engine::Ref<Engine::Renderer> alphaRenderer;
        std::vector<Engine::Ref<Engine::Material>> originalMaterials;
        int tickCount = 0;
    };

    // Interpolation fraction per second.
    float moveSpeed = 5.0f;
    int alphaLayerMask = 0;
    std::vector<MaterialReplace> alpthMaterials;
    QV_FIELDS(moveSpeed, alphaLayerMask, alpthMaterials)

    static constexpr float CheckInterval = 0.3f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // One occluder check; the timer runs it.
    void CheckHide();

    size_t alphaMeshCount() const { return _alphaMeshMap.size(); }
    bool IsSeeThrough(const Engine::Renderer* renderer) const;

private:
    PlayerController* _playerController = nullptr;
    // Material instance id -> entry of alpthMaterials: materials are compared by identity.
    std::map<int, size_t> _materialReplaceMap;
    // Renderers currently see-through, in the order they were swapped (restores take the first).
    std::vector<std::pair<int, AlpahMeshInfo>> _alphaMeshMap;
    GameTimer::TimerInfoPtr _checkHideTimer;
    // The timer's owner, so that disabling at teardown does not make a new one.
    Engine::Ref<GameTimer> _timerOwner;
    std::array<Engine::RaycastHit, 8> _rayResult{};
    int _tickCount = 0;
};
