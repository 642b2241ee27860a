#pragma once
// The base of every live buff: made from a template on an owner by BuffOwner::CreateBuff, shown
// through its template's effects, and ended exactly once by one of its end paths (lifetime, owner
// hurt, alive reference, stack, owner cleared). A buff reaches its owner through a handle that
// reads absent once the owner is gone.
#include "engine/GameObject.h"
#include "skill/buff/BuffTmpl.h"

#include <memory>
#include <optional>
#include <vector>

namespace Skill {

class BuffOwner;
class BuffRefrence;

class Buff : public std::enable_shared_from_this<Buff> {
public:
    Buff() = default;
    Buff(const Buff&) = delete;
    Buff& operator=(const Buff&) = delete;
    virtual ~Buff() = default;

    int id = 0;
    // The type the value counts under on the owner; Type_None until initialised.
    BuffTmpl::BuffTypeDef valueType = BuffTmpl::Type_None;
    // What the owner's cell last received for this buff.
    float lastValue = 0.0f;
    float value = 0.0f;
    bool isRealTime = false;
    std::weak_ptr<BuffRefrence> aliveRef;

    virtual void Initialize(const BuffTmpl& tmpl, BuffOwner& owner);
    virtual void CaculateBuffValue();
    virtual void Attach();
    virtual void Dettach();
    // Undoes what Initialize did; a second call does nothing.
    void UnInitialize();
    virtual void OnTrigger(BuffOwner* target);

    const BuffTmpl& getBuffTmpl() const { return *_buffTmpl; }
    // Null once the owner is gone.
    BuffOwner* getOwner() const;
    bool IsEnded() const { return _ended; }
    // Keeps the template alive as long as the buff (a copy made for it, or a handle into its creator's).
    void HoldTmpl(std::shared_ptr<const BuffTmpl> tmpl) { _heldTmpl = std::move(tmpl); }
    // Null when the template lives in a table that outlives every buff.
    const std::shared_ptr<const BuffTmpl>& heldTmpl() const { return _heldTmpl; }

protected:
    // Each kind undoes its own work after calling its base.
    virtual void OnUnInitialize();

    const BuffTmpl* _buffTmpl = nullptr;

private:
    BuffOwner* _owner = nullptr;
    std::weak_ptr<const void> _ownerLife;
    std::optional<std::vector<Engine::Ref<Engine::GameObject>>> _effects;
    std::shared_ptr<const BuffTmpl> _heldTmpl;
    bool _ended = false;
};

} // namespace Skill
