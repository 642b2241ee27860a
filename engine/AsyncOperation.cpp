#include "engine/AsyncOperation.h"

#include "engine/Runtime.h"

namespace Engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback)
{
    if (_isDone) {
        Runtime::RunGuarded("completion callback", [&] { callback(*this); });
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
    // A throwing callback is logged and the others still run.
    _completed.InvokeEach([](const auto& call) { Runtime::RunGuarded("completion callback", call); }, *this);
    _completed.Clear();
}

} // namespace Engine
