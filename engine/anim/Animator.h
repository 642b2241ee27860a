#pragma once
// An animation state machine on an object: parameters (bool, int, float, trigger; by name or by
// hashed id), one current state per layer with its time, transitions from the controller, and
// clip events delivered by method name to the components of the animator's object every time
// their time is crossed, loops included. It advances after every Update by the scaled frame
// time, or by the unscaled one in UnscaledTime mode (so it runs at time scale 0).
#include "engine/Component.h"
#include "engine/KeptAllocator.h"
#include "engine/Resources.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/DrivenList.h"

#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct AnimatorStateInfo {
    std::string name;
    int shortNameHash = 0;
    // Whole loops plus the fraction of the current one; goes past 1 for a state that does not loop.
    float normalizedTime = 0.0f;
    float length = 0.0f; // the clip's length in seconds
    float speed = 1.0f;
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

class Animator : public Component {
    QV_COMPONENT(Animator, Component, "Engine.Animator")

public:
    enum class UpdateMode { Normal = 0, UnscaledTime = 1 };
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Ref<AnimatorController> controller;
    UpdateMode updateMode = UpdateMode::Normal;
    float speed = 1.0f;
    // Off: a disabled animator starts over from its default states and parameters when enabled again.
    bool keepAnimatorStateOnDisable = false;
    QV_FIELDS(controller, updateMode, speed, keepAnimatorStateOnDisable)

    static int StringToHash(std::string_view name);

    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    bool HasParameter(std::string_view name) const;

    // Enters a state at once; normalizedTime kKeepTime keeps the time when already in that state
    // and starts at 0 otherwise. Layer -1: the first layer with a state of that name.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
    // Like Play, with the time in seconds.
    void PlayInFixedTime(std::string_view state, int layer = -1, float fixedTime = kKeepTime);
    // There is no recorded playback to leave headless: the state machine keeps running.
    void StopPlayback() {}
    // Advances every layer by dt seconds (times the speeds), taking transitions and raising events.
    void Update(float dt);
    using Component::Update;

    int layerCount() const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool HasState(int layer, int stateHash) const;
    const AnimatorController* runtimeAnimatorController() const { return controller.get(); }
    // Code-made controllers (tests); an asset is set through the field.
    void SetController(AnimatorController* c);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class DrivenList<Animator>;
    void Advance();
    struct LayerState {
        int state = 0;
        double time = 0.0; // seconds in the state, loops included
    };
    bool Bind() const;
    int ParameterIndex(std::string_view name) const;
    int ParameterIndex(int id) const;
    void SetValue(int index, float value, AnimatorParameterType expected, std::string_view what);
    float Value(int index, AnimatorParameterType expected) const;
    bool Holds(const AnimatorTransition& t) const;
    void Consume(const AnimatorTransition& t);
    void Enter(int layer, int state, double time);
    float StateRate(const AnimatorState& s) const;
    // Moves a layer's time on to `to`, raising the events crossed; false when something the
    // events did (a new state, a destroy) ended the move.
    bool MoveTime(int layer, double to);
    bool TakeConditionTransition(int layer);
    void AdvanceLayer(int layer, float dt);
    void Raise(const AnimationEvent& e);
    int FindStateLayer(int hash, int layer) const;
    void PlayAt(int hash, int layer, float time, bool normalized, std::string_view label);

    mutable const AnimatorController* _bound = nullptr;
    // Kept storage: a copy binding on its first advance takes the lists of one destroyed before.
    mutable std::vector<float, KeptAllocator<float>> _values;
    mutable std::vector<LayerState, KeptAllocator<LayerState>> _layers;
    uint64_t _serial = 0; // moves on with every change of state
    bool _resetOnEnable = false;
    std::set<std::string, std::less<>> _unheard;
};

} // namespace Engine
