#pragma once
// The framework service through which the game changes scenes after start-up: one load at a
// time, behind the persistent loading view.
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/TypeName.h"
#include "framework/core/IService.h"

#include <memory>
#include <string>

namespace QV {

class LoadView;

class SceneService : public IService {
    QV_TYPE_NAME("QV.SceneService")

public:
    enum class State { Initializing = 0, Idle = 1, Loading = 2 };
    static constexpr const char* LoadViewPath = "Loader/LoadCanvas";

    void Init() override;
    void Close() override;

    // Only once, while initializing; throws otherwise.
    void SetView(LoadView* view);
    // Returns at once; the load starts 30 ms of real time later, unless another one runs.
    void LoadSceneAsync(std::string sceneName);
    void LoadComplete();

    State state() const { return _state; }
    LoadView* loadView() const;

private:
    Engine::Task<> _loadSceneAsync(std::string sceneName);

    Engine::Ref<LoadView> _loadView;
    State _state = State::Initializing;
    // Pending loads resume only while the service exists.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

} // namespace QV
