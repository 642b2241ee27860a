#pragma once
// The one persistent hero-preview environment (stage, lights, the camera whose picture the hero
// screens show) and the hero model shown in it.
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class RawImageControl {
public:
    static constexpr const char* EnvironmentPath = "PlayerHD/RawImageEnvironment";
    static constexpr const char* PlayerResourcePath = "PlayerHD/playerHD";

    // Creates the environment (every call makes a new one; only the boot loader calls it).
    static void Init();
    static void ShowPlayer(int heroTmplId);
    static void RotatePlayer(float angle);
    static void Hide();

    static bool hasInit() { return _hasInit; }
    static Engine::GameObject* environment() { return _environment.get(); }
    static Engine::Transform* playerAnchor() { return _playerAnchor.get(); }
    static Engine::GameObject* currentPlayer() { return _currentPlayer.get(); }

private:
    static void RemoveCurrent();

    static inline bool _hasInit = false;
    static inline Engine::Ref<Engine::GameObject> _environment;
    static inline Engine::Ref<Engine::Transform> _playerAnchor;
    static inline Engine::Ref<Engine::GameObject> _currentPlayer;
};
