#include "engine/AsyncOperation.h"

namespace Engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback)
{
    if (_isDone) {
        callback(*this);
        return;
    }
    _completed.Add(std::move(callback));
}

void AsyncOperation::Complete()
{
    if (_isDone) {
        return;
    }
    _progress = 1.0f;
    _isDone = true;
    _completed.Invoke(*this);
    _completed.Clear();
}

} // namespace Engine
