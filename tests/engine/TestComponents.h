/*
 * Recorder adds a "label:event" entry to Trace() from each callback it overrides, and Turret and
 * Mount hold values, lists and references for checking what loading and copying carry over.
 * Members named in QV_FIELDS or QV_JSON travel into a copy; the others start from their defaults.
 */
#pragma once
// Components that record their life cycle into one shared trace.
#include "engine/Engine.h"

#include <optional>
#include <string>
#include <vector>

namespace EngineTests {

// One list for the whole process, emptied by a test listener when each test starts.
std::vector<std::string>& Trace();

class Recorder : public Engine::Component {
    QV_COMPONENT(Recorder, Engine::Component, "Test.Recorder")

public:
    std::string label = "R";
    bool throwInUpdate = false;
    QV_FIELDS(label, throwInUpdate)

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override
    {
        // Noted before the throw, so the trace shows the call even when it fails.
        Note("Update");
        if (throwInUpdate) {
            throw std::runtime_error("boom in " + label);
        }
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Ping() { Note("Ping"); }
    void PingWith(int n) { Note("Ping" + std::to_string(n)); }

    void Note(const std::string& what) { Trace().push_back(label + ":" + what); }
};

class Turret : public Engine::Component {
    QV_COMPONENT(Turret, Engine::Component, "Test.Turret")

public:
    float speed = 1.0f;
    std::string title;
    std::vector<int> levels;
    std::optional<std::vector<int>> extras;
    Engine::Ref<Engine::Transform> muzzle;
    Engine::Ref<Engine::GameObject> self;
    Engine::Ref<Recorder> recorder;
    Engine::Ref<Engine::GameObject> bulletTemplate;
    Engine::Ref<Engine::GameObject> outside;
    // awakeSpeedSeen is left out, so a copy starts at -1 and shows only what its own Awake saw.
    QV_FIELDS(speed, title, levels, extras, muzzle, self, recorder, bulletTemplate, outside)

    int awakeSpeedSeen = -1;
    // The cast drops the fraction: 3.5 is kept as 3.
    void Awake() override { awakeSpeedSeen = static_cast<int>(speed); }
};

// A record nested in a component, holding references; `fired` is not one of its fields.
struct Aim {
    Engine::Ref<Engine::Transform> at;
    Engine::Ref<Engine::GameObject> prefab;
    int shots = 1;
    int fired = 0;
    QV_JSON(Aim, at, prefab, shots)
};

class Mount : public Engine::Component {
    QV_COMPONENT(Mount, Engine::Component, "Test.Mount")

public:
    Aim main;
    std::vector<Aim> aims;
    std::optional<Aim> spare;
    std::optional<std::vector<Engine::Ref<Engine::Transform>>> points;
    std::optional<std::vector<Aim>> extraAims;
    QV_FIELDS(main, aims, spare, points, extraAims)
};

} // namespace EngineTests
