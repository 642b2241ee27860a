#pragma once
// An engine test for buffs on the demo content: templates built in code, logic time moved by hand, and heroes and
// enemies made of the few components the buffs look for.
#include "skill/buff/BuffTmplData.h"
#include "skill/owner/BuffOwner.h"
#include "support/EngineTest.h"

#include <deque>
#include <memory>

namespace Game {
class PlayerInfo;
} // namespace Game

class EnemyAttack;

namespace TestSupport {

class BuffTest : public EngineTest {
protected:
    using T = Skill::BuffTypeDef;
    using Tmpl = Skill::BuffTmplData;
    using Sub = Skill::BuffTmplData::BuffTmplSubData1;
    using Leaf = Skill::BuffTmplData::BuffTmplSubData;
    using Time = Skill::BuffOwner::TriggerBuffTime;

    void SetUp() override;

    // A template of a type with its two numbers and lifetime.
    template <class R = Tmpl>
    static R Make(T type, float param, float value, int lastTime = 0)
    {
        R r;
        r.buffStyle.buffType = type;
        r.param = param;
        r.value = value;
        r.lastTime = lastTime;
        return r;
    }

    // Keeps a template for the whole test: buffs refer to their templates as long as they live.
    template <class R>
    R& Keep(R r)
    {
        auto holder = std::make_shared<R>(std::move(r));
        R& kept = *holder;
        _kept.push_back(std::move(holder));
        return kept;
    }

    // Moves the logic time and runs the timers due by then.
    static void AdvanceTo(int time);
    static int Now();

    // A hero object in the squad's active list and the roster, its record holding the owner.
    Game::PlayerInfo& AddHero(int tmplId, int hp, int maxHp, int attack = 10);
    Skill::BuffOwner& HeroOwner(int index) const;
    // A monster object with its brain (and a frozen channel with that cool-down when >= 0).
    EnemyAttack& AddEnemy(float maxHealth, int frozenCdTime = -1);

    std::deque<std::shared_ptr<void>> _kept;
    std::vector<Engine::GameObject*> heroes;
};

} // namespace TestSupport
