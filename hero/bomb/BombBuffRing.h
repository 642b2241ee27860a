#pragma once
// A bomb that gives buffs to every attackable enemy within a ring.
#include "hero/bomb/BombEffect.h"
#include "skill/buff/BuffTmplData.h"

#include <memory>
#include <vector>

namespace Game {

class BombBuffRing : public BombEffect {
    QV_COMPONENT(BombBuffRing, BombEffect, "Game.BombBuffRing")

public:
    float ringRadius = 0.0f;
    std::vector<Skill::BuffTmplData> effectBuffs;
    QV_FIELDS(bombEffect, ringRadius, effectBuffs)

    void Awake() override;

protected:
    void OnBomb() override;

private:
    void _giveBuffs(Skill::BuffOwner* owner) const;

    // The buffs outlive the effect object that made them, so each holds a shared copy of its
    // template, made once per instance.
    std::vector<std::shared_ptr<const Skill::BuffTmplData>> _heldBuffs;
};

} // namespace Game
