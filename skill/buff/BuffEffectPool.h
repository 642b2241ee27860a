#pragma once
// Buff effect objects: fetched from the object pool onto a unit's object, and given back after
// their play time of real time (so also while the battle is paused).
#include "engine/GameObject.h"
#include "skill/buff/BuffTmpl.h"

namespace Skill {

class BuffEffectPool {
public:
    // The effect's instance parented to `parent` at its local position; null when the pool gives none.
    static Engine::GameObject* FetchOn(const BuffTmpl::BuffEffect& eft, Engine::GameObject* parent);
    // Back to the pool after `seconds` of real time, unless it is gone by then.
    static void ReturnAfter(Engine::GameObject* obj, float seconds);
    static void Return(const Engine::Ref<Engine::GameObject>& obj);
};

} // namespace Skill
