#pragma once
// The content of an animator: parameters, clips and, per layer, states and transitions. Loaded
// by path from a ".controller" JSON file:
//   { "parameters": [ { "name": "IsAttack", "type": "Bool", "default": false } ],   Bool Int Float Trigger
//     "clips": [ { "name": "attack", "length": 0.8, "loop": true,
//                  "events": [ { "time": 0.3, "function": "OnEvent", "string": "DoAttack" } ] } ],
//     "layers": [ { "name": "Base", "defaultState": "idle",
//                   "states": [ { "name": "attack", "clip": "attack", "speed": 1, "speedParameter": "UpSpeed" } ],
//                   "transitions": [ { "from": "idle", "to": "attack", "hasExitTime": false, "exitTime": 1,
//                                      "conditions": [ { "parameter": "IsAttack", "mode": "If" } ] } ] } ] }
// Condition modes: If, IfNot (bools and triggers), Greater, Less, Equals, NotEqual (with "threshold").
// A transition "from": "Any" leaves any state. An event's argument is its "string", "float" or
// "int" (the first given, in that order), or none.
#include "engine/Json.h"
#include "engine/Object.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct AnimationEvent {
    float time = 0.0f;
    std::string function;
    std::optional<std::string> string;
    std::optional<float> floatValue;
    std::optional<int> intValue;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events; // sorted by time
};

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0.0f; // bools and triggers: 0 or 1
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    int clip = -1; // index into the clips, -1 for an empty state
    float speed = 1.0f;
    std::string speedParameter;
};

struct AnimatorTransition {
    int from = -1; // -1: any state
    int to = 0;
    bool hasExitTime = false;
    float exitTime = 1.0f; // normalized
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorLayer {
    std::string name;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int FindState(std::string_view name) const;
    int FindState(int hash) const;
};

class AnimatorController final : public Object {
    QV_TYPE_NAME("Engine.AnimatorController")

public:
    // Builds a controller from its JSON form; errors name `where`.
    static std::unique_ptr<AnimatorController> FromJson(const Json& doc, const std::string& where, bool asset = false);

    const std::vector<AnimatorParameter>& parameters() const { return _parameters; }
    const std::vector<AnimationClip>& animationClips() const { return _clips; }
    const std::vector<AnimatorLayer>& layers() const { return _layers; }
    const AnimationClip* FindClip(std::string_view name) const;

private:
    explicit AnimatorController(bool asset);
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimationClip> _clips;
    std::vector<AnimatorLayer> _layers;
};

} // namespace Engine
