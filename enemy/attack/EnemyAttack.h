#pragma once
// A monster's brain, found on its template or among the template's children: its record, its
// drops, its buff owner with the special-effect channels the buffs act through, and what happens
// to the monster itself when the registry hurts or kills it.
#include "battle/drop/DropInfoArray.h"
#include "engine/Component.h"
#include "enemy/registry/EnemyInfo.h"
#include "skill/channel/BuffSpEffect.h"
#include "skill/owner/BuffOwner.h"

#include <memory>

class EnemyAttack : public Engine::Component {
    QV_COMPONENT(EnemyAttack, Engine::Component, "EnemyAttack")
    QV_FIELDS(drop, info, deadShowTime)

public:
    Game::DropInfoArray drop;
    EnemyInfo info;
    // Made with the brain; the channel components of the object register in bfSpEffect.
    std::shared_ptr<Skill::BuffOwner> buffOwner;
    std::unique_ptr<Skill::BuffSpEffect> bfSpEffect;

    void Awake() override;

    // Seconds the body stays after its death before the root object goes.
    float deadShowTime = 0.0f;

    // Called by the registry.
    virtual void OnEnemyHurt() {}
    virtual void OnEnemyBeCritical(int damage) { (void)damage; }
    virtual void OnEnemyBeSuperCritical(int damage) { (void)damage; }
    // After the registry removed the record: drops, the kill report, then the body goes.
    virtual void OnEnemyDead(Engine::GameObject* killer, float deadDamage);
    virtual void OnDeadTime();

    Engine::GameObject* killer() const { return _killer.get(); }
    float deadDamage() const { return _deadDamage; }

protected:
    // The object it was registered with, else the parent object, else this object.
    Engine::GameObject* _rootObj() const;

private:
    Engine::Ref<Engine::GameObject> _killer;
    float _deadDamage = 0.0f;
};
