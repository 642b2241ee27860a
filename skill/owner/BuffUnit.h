#pragma once
// The battle unit behind a buff owner: the hero record on its object, or the enemy brains among
// its object's children.
#include "engine/GameObject.h"

#include <memory>

namespace Game {
class PlayerInfo;
} // namespace Game

class EnemyAttack;
class EnemyAttackSkill;

namespace Skill {

class BuffOwner;
class BuffSpEffect;

class BuffUnit {
public:
    // The record of the hero body on the owner's object; null for enemies and owners without one.
    static Game::PlayerInfo* PlayerInfoOf(const BuffOwner& owner);
    // The buff owner of a hero object, or null.
    static BuffOwner* HeroOwnerOf(const Engine::GameObject* obj);
    static EnemyAttack* EnemyAttackOf(const BuffOwner& owner);
    static EnemyAttackSkill* EnemyAttackSkillOf(const BuffOwner& owner);
    // Calls `f` with the channel set of each enemy brain of the owner, the monster brain first.
    template <class F>
    static void ForEachSpEffect(const BuffOwner& owner, F&& f);

private:
    static BuffSpEffect* _spEffectOf(EnemyAttack* brain);
    static BuffSpEffect* _spEffectOf(EnemyAttackSkill* brain);
};

template <class F>
void BuffUnit::ForEachSpEffect(const BuffOwner& owner, F&& f)
{
    if (BuffSpEffect* sp = _spEffectOf(EnemyAttackOf(owner))) {
        f(*sp);
    }
    if (BuffSpEffect* sp = _spEffectOf(EnemyAttackSkillOf(owner))) {
        f(*sp);
    }
}

} // namespace Skill
