#pragma once
// A boss built as boss templates are: a root with the body on a child carrying the target
// chooser, animator, movement and brain, and heroes of the squad to aim at.
#include "enemy/anim/EnemyAnimator.h"
#include "enemy/boss/EnemyAttackSkill.h"
#include "enemy/move/EnemyRun.h"
#include "enemy/target/EnemyTarget.h"
#include "engine/Engine.h"
#include "framework/runtime/GameCustomEvent.h"
#include "support/BuffTest.h"

#include <map>
#include <string>
#include <vector>

namespace BossTest {

// Writes down its begins and ends; ends itself only when told to.
class RecordingSkill : public EnemyAttackSkill::EnemyBossSkillBase {
    QV_COMPONENT(RecordingSkill, EnemyAttackSkill::EnemyBossSkillBase, "Test.RecordingSkill")

public:
    void OnAttackBegan() override { log->push_back(id); }
    void OnAttackTime() override { ++hits; }
    bool OnAttackEnd(bool force) override
    {
        ++ends;
        forced = forced || force;
        return true;
    }

    int id = 0;
    std::vector<int>* log = nullptr;
    int hits = 0;
    int ends = 0;
    bool forced = false;
};

class BossFixture : public TestSupport::BuffTest {
protected:
    // A boss at the origin whose body carries the brain; skills go on the body before creation.
    EnemyAttackSkill* MakeBoss(const std::function<void(Engine::GameObject* body, EnemyAttackSkill& brain)>& setUp)
    {
        Engine::GameObject* root = Engine::GameObject::Create("Boss");
        Engine::GameObject* body = Engine::GameObject::Create("BossBody");
        body->transform()->SetParent(root->transform());
        body->SetActive(false);
        body->AddComponent<EnemyTarget>()->vigilanceRadius = 30.0f;
        body->AddComponent<EnemyAnimator>();
        body->AddComponent<EnemyRun>();
        EnemyAttackSkill* brain = body->AddComponent<EnemyAttackSkill>();
        brain->attackRadis = 10.0f;
        brain->attackWaitOnAwake = false;
        setUp(body, *brain);
        body->SetActive(true);
        body->GetComponent<EnemyAnimator>()->isAppear = false;
        return brain;
    }

    Engine::GameObject* Hero(const Engine::Vector3& at)
    {
        AddHero(static_cast<int>(heroes.size()) + 1, 1000, 1000);
        Engine::GameObject* hero = heroes.back();
        hero->transform()->SetPosition(at);
        return hero;
    }

    // One live buff of the type with that value on the owner (none for 0), and its parameter.
    void SetBuff(Skill::BuffOwner& owner, Skill::BuffOwner::BuffTypeDef type, float value, float param)
    {
        if (const auto old = _buffs.find(type); old != _buffs.end()) {
            owner.RemoveBuff(*old->second);
            _buffs.erase(old);
        }
        if (value != 0.0f) {
            _buffs[type] = owner.CreateBuff(Keep(Make(type, param, value)));
        }
        owner.SetBuffParam(type, param);
    }

    static void Event(EnemyAttackSkill& brain, const std::string& name)
    {
        Utility::GameCustomEvent::GetGameCustomEvent(brain.gameObject())->OnEvent(name);
    }

    std::vector<int> started;

private:
    std::map<Skill::BuffOwner::BuffTypeDef, Skill::BuffOwner::BuffPtr> _buffs;
};

} // namespace BossTest
