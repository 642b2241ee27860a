/*
 * Stores the calls bound to a widget event and runs them, then the handlers added in code. A call
 * that finds no target or no method is logged and skipped, so the ones after it still run.
 */
#include "engine/ui/PersistentEvent.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace Engine {

void PersistentEvent::AddCall(Object* target, std::string method, std::optional<int> arg)
{
    PersistentCall call;
    call.target.Reset(target);
    call.method = std::move(method);
    call.arg = arg;
    _calls.push_back(std::move(call));
}

void PersistentEvent::Invoke(const std::string& owner)
{
    // A call may change the list (a screen rebinding its buttons): run over a copy.
    const std::vector<PersistentCall> calls = _calls;
    // Because of the copy, a call added during this run waits for the next Invoke, and one removed
    // during it still runs now.
    for (const PersistentCall& call : calls) {
        Object* target = call.target.get();
        if (target == nullptr) {
            Debug::LogWarning("'" + owner + "': the target of " + call.method + " is missing");
            continue;
        }
        const MessageArg arg = call.arg ? MessageArg::Int(*call.arg) : MessageArg::None();
        bool reached = false;
        if (auto* go = dynamic_cast<GameObject*>(target)) {
            reached = go->SendMessage(call.method, arg);
        } else {
            // CallMethod's outcome is not used here, so the method is looked up first to know
            // whether the warning is due.
            reached = target->GetType().FindMethod(call.method) != nullptr;
            if (reached) {
                Runtime::RunGuarded("event call", [&] { target->CallMethod(call.method, arg); });
            }
        }
        if (!reached) {
            Debug::LogWarning("'" + owner + "': no method " + call.method + " on " + target->name());
        }
    }
    _handlers.Invoke();
}

} // namespace Engine
