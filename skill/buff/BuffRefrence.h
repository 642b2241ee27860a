#pragma once
// A holder that keeps track of the buffs created on its behalf, so that it can end them all at
// once (a skill's buffs on every unit they went to).
namespace Skill {

class Buff;

class BuffRefrence {
public:
    virtual ~BuffRefrence() = default;
    virtual void AddBuffRef(Buff& bf) = 0;
    virtual void RemoveBuffRef(Buff& bf) = 0;
};

} // namespace Skill
