#pragma once
// A value recomputed from the hero's state at every read, counted under Attack or Damage.
#include "skill/buff/BuffValue.h"

#include <functional>

namespace Skill {

class BuffRealTime : public BuffValue {
public:
    using Func = float (*)(const Buff& bf);

    BuffRealTime(BuffTmpl::BuffTypeDef realBuffType, Func caculateFunc);

    void Initialize(const BuffTmpl& tmpl, BuffOwner& owner) override;
    void CaculateBuffValue() override;

    // The value functions, 0 on an owner without a hero.
    static float ValueWithOutHurt(const Buff& bf);
    static float ValueWeakToStrong(const Buff& bf);
    static float ValueHealthToStrong(const Buff& bf);
    static float ValueWithMaxAttack(const Buff& bf);

private:
    BuffTmpl::BuffTypeDef _realBuffType;
    Func _caculateFunc;
};

} // namespace Skill
