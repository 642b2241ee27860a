/*
 * Switches off every active scene object once per runtime. A flag records that the pass has begun
 * and is cleared at runtime shutdown, so the next runtime can quit in the same way.
 */
#include "framework/core/SingletonApplicationQuit.h"

#include "engine/Runtime.h"
#include "engine/RuntimeShutdown.h"

namespace Utility {

namespace {
bool g_isApplicationQuitCleared = false;
}

void SingletonApplicationQuit::DoApplicationQuitClear()
{
    if (g_isApplicationQuitCleared) {
        return;
    }
    // Set before the loop, so a quit call made while objects are being disabled returns at once.
    g_isApplicationQuitCleared = true;
    Engine::AtRuntimeShutdown([] { g_isApplicationQuitCleared = false; });
    const std::vector<Engine::GameObject*> objects = Engine::AllActiveObjects();
    // Handles, because disabling one object may destroy another further down the list.
    std::vector<Engine::Ref<Engine::GameObject>> handles(objects.begin(), objects.end());
    for (const auto& handle : handles) {
        Engine::GameObject* go = handle.get();
        if (go != nullptr && go->activeSelf()) {
            go->SetActive(false);
        }
    }
}

bool SingletonApplicationQuit::IsApplicationQuitCleared() { return g_isApplicationQuitCleared; }

} // namespace Utility
