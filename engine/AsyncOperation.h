#pragma once
// A long operation the frame loop advances (scene loads): progress 0..1, done flag, and a
// completion event. A scene load holds at 0.9 until its activation is allowed.
#include "engine/Event.h"

#include <memory>
#include <string>

namespace Engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    float progress() const { return _progress; }
    bool isDone() const { return _isDone; }
    bool allowSceneActivation() const { return _allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }
    int priority = 0;

    // Runs once when the operation is done (at once when added to an operation already done).
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    // For the loop that advances the operation.
    void SetProgress(float progress) { _progress = progress; }
    void Complete();

private:
    float _progress = 0.0f;
    bool _isDone = false;
    bool _allowSceneActivation = true;
    Event<AsyncOperation&> _completed;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

} // namespace Engine
