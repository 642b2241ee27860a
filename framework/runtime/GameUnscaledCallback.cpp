#include "framework/runtime/GameUnscaledCallback.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "framework/core/SingletonApplicationQuit.h"

namespace Utility {

QV_REGISTER_TYPE(GameUnscaledCallback)

GameUnscaledCallback* GameUnscaledCallback::DelayCallback(Engine::GameObject* obj, float time, Callback callback)
{
    if (obj == nullptr) {
        return nullptr;
    }
    GameUnscaledCallback* self = obj->GetOrAddComponent<GameUnscaledCallback>();
    self->timeLeftTick = time;
    self->_callback = std::move(callback);
    return self;
}

void GameUnscaledCallback::Update()
{
    if (!_callback) {
        return;
    }
    timeLeftTick -= Engine::Time::unscaledDeltaTime();
    if (timeLeftTick <= 0.0f) {
        _callBack(false);
    }
}

void GameUnscaledCallback::OnDisable()
{
    // Any other disable (back to a pool, a hidden view) only pauses the count.
    if (_callback && SingletonApplicationQuit::IsApplicationQuitCleared()) {
        _callBack(true);
        Engine::Destroy(gameObject());
    }
}

void GameUnscaledCallback::OnDestroy()
{
    if (_callback) {
        _callBack(true);
    }
}

void GameUnscaledCallback::_callBack(bool destroyed)
{
    // Taken out first: the callback may arm the next one on this object.
    Callback callback = std::move(_callback);
    _callback = nullptr;
    callback(destroyed);
}

} // namespace Utility
