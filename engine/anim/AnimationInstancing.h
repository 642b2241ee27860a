#pragma once
// The clip player of the instanced crowds: baked clips by name with a frame count and rate,
// Play(name), two speed multipliers, an emission switch, and frame events by method name to
// the components of its object (the argument is the event's int, or its frame). It advances
// after every Update by the scaled frame time. Clips come from the template:
//   "clips": [ { "name": "fight01", "frameCount": 30, "frameRate": 30, "loop": true,
//                "events": [ { "frame": 12, "function": "OnImpact" } ] } ]
#include "engine/Component.h"
#include "engine/Shared.h"
#include "engine/anim/DrivenList.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct InstancingEvent {
    int frame = 0;
    std::string function;
    std::optional<int> intParameter;
    QV_JSON(InstancingEvent, frame, function, intParameter)
};

struct InstancingClip {
    std::string name;
    int frameCount = 0;
    int frameRate = 30;
    bool loop = true;
    std::vector<InstancingEvent> events;
    QV_JSON(InstancingClip, name, frameCount, frameRate, loop, events)
    float length() const { return frameRate > 0 ? static_cast<float>(frameCount) / static_cast<float>(frameRate) : 0.0f; }
};

class AnimationInstancing : public Component {
    QV_COMPONENT(AnimationInstancing, Component, "Engine.AnimationInstancing")

public:
    // The template's clips, shared by its copies (nothing changes them once read).
    Shared<std::vector<InstancingClip>> clips;
    std::string defaultClip;
    float speedParameter = 1.0f;
    float playSpeed = 1.0f;
    QV_FIELDS(clips, defaultClip, speedParameter, playSpeed)

    const InstancingClip* FindClip(std::string_view name) const;
    bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }
    // Starts a clip from its first frame; an unknown name is a warning and changes nothing.
    void Play(std::string_view name);
    void Stop();
    bool isPlaying() const { return _clip >= 0 && _playing; }
    const InstancingClip* currentClip() const;
    // Frames since the clip started (within the clip for a loop), and those left of it.
    float currentFrame() const;
    float remainingFrames() const;
    bool emission() const { return _emission; }
    void SetEmission(bool on) { _emission = on; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class DrivenList<AnimationInstancing>;
    void Advance();
    void MoveFrames(double to);

    int _clip = -1;
    double _frame = 0.0; // loops included
    bool _playing = false;
    bool _emission = false;
};

} // namespace Engine
