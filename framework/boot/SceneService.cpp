/*
 * Guards scene changes with three states: Initializing until the view registers, Idle between
 * loads, Loading while one runs. Init creates the view, whose creation step calls back into
 * SetView, and the view calls LoadComplete when its scene is in.
 */
#include "framework/boot/SceneService.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "framework/boot/LoadView.h"

#include <stdexcept>

namespace QV {

void SceneService::Init()
{
    // Set before Instantiate, because SetView is called during it and throws in any other state.
    _state = State::Initializing;
    Engine::GameObject* tmpl = Engine::Resources::LoadTemplate(LoadViewPath);
    if (tmpl == nullptr) {
        Engine::Debug::LogError(std::string("SceneService can't load ") + LoadViewPath);
        return;
    }
    // The view registers itself in its creation step.
    Engine::Instantiate(tmpl);
}

void SceneService::Close()
{
    if (LoadView* view = _loadView.get()) {
        Engine::Destroy(view->gameObject());
    }
    _loadView = nullptr;
}

LoadView* SceneService::loadView() const { return _loadView.get(); }

void SceneService::SetView(LoadView* view)
{
    if (_state != State::Initializing) {
        throw std::runtime_error("SetView can be called only once!");
    }
    _loadView = view;
    _state = State::Idle;
}

// The task is dropped, so the duplicate-load throw after its wait does not reach the caller.
void SceneService::LoadSceneAsync(std::string sceneName) { static_cast<void>(_loadSceneAsync(std::move(sceneName))); }

Engine::Task<> SceneService::_loadSceneAsync(std::string sceneName)
{
    // Watches the service without keeping it alive, so that no member is touched after the wait if
    // it is gone.
    const std::weak_ptr<int> life = _life;
    const Engine::Delay settle{30};
    co_await settle;
    if (life.expired()) {
        co_return;
    }
    // Tested after the wait: of two requests within 30 ms the second one fails here.
    LoadView* view = _loadView.get();
    if (_state != State::Idle || view == nullptr) {
        throw std::runtime_error("Duplicated load scene!");
    }
    _state = State::Loading;
    view->LoadSceneAsync(sceneName);
}

void SceneService::LoadComplete() { _state = State::Idle; }

} // namespace QV
