#pragma once
// The hero model's scale following the hero's Scale buff: checked every 300 ms of logic time,
// eased toward each frame by the companion component on the model root.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/TypeRegistry.h"
#include "framework/timer/TimerBase.h"

#include <memory>

namespace Skill {
class BuffOwner;
} // namespace Skill

namespace Player {

class PlayerScale {
public:
    class PlayerScaleComp : public Engine::Component {
        QV_COMPONENT(PlayerScaleComp, Engine::Component, "Player.PlayerScale.PlayerScaleComp")

    public:
        const Engine::Vector3& playerScale() const { return _playerScale; }
        // Marks the scale dirty: the next frames ease toward it.
        void SetPlayerScale(const Engine::Vector3& scale);
        bool isDirty() const { return _isDirty; }

        void Update() override;

    private:
        Engine::Vector3 _playerScale{1.0f};
        bool _isDirty = false;
    };

    PlayerScale() = default;
    PlayerScale(const PlayerScale&) = delete;
    PlayerScale& operator=(const PlayerScale&) = delete;
    ~PlayerScale();

    static constexpr int CheckInterval = 300;

    // Once, by the hero's initialisation. The owner is kept weakly: the check stops once it is gone.
    void Initialize(const std::shared_ptr<Skill::BuffOwner>& buffOwner, Engine::GameObject* modelRoot);

private:
    bool _onCheck();

    std::weak_ptr<Skill::BuffOwner> _buffOwner;
    Engine::Ref<Engine::GameObject> _modelRoot;
    Engine::Vector3 _scaleOri{1.0f};
    Engine::Ref<PlayerScaleComp> _scaleComp;
    Utility::TimerBase::TimerInfoPtr _timer;
};

} // namespace Player
