#pragma once
// A condition other attack actions test before they act; param carries what it found.
namespace Engine {
class Object;
}

namespace Game {

class ITriggerCondition {
public:
    virtual ~ITriggerCondition() = default;
    virtual bool IsCanTrigger(Engine::Object*& param) = 0;
};

} // namespace Game
