// A scene and a template read from the same bytes, built, run for a few frames and torn down.
#include "FuzzSupport.h"

#include "engine/Engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::StartEngine();
    Fuzz::WriteAsset("Scenes/Fuzz.scene", data, size);
    Fuzz::WriteAsset("Fuzz.prefab", data, size);
    Engine::Resources::UnloadAll();
    Engine::SceneManager::LoadScene("Fuzz");
    Engine::Runtime::RunFrames(2);
    if (const Engine::GameObject* tmpl = Engine::Resources::LoadTemplate("Fuzz")) {
        Engine::GameObject* copy = Engine::Instantiate(tmpl);
        Engine::Runtime::RunFrames(1);
        Engine::Destroy(copy);
    }
    // An empty scene tears the fuzzed one down.
    static const uint8_t empty[] = R"({"name":"Empty","objects":[]})";
    Fuzz::WriteAsset("Scenes/Empty.scene", empty, sizeof(empty) - 1);
    Engine::SceneManager::LoadScene("Empty");
    Engine::Runtime::RunFrames(1);
    Engine::Resources::UnloadAll();
    return 0;
}
