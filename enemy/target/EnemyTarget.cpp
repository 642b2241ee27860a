/*
 * Picks an enemy's target among the squad's active heroes and pets, on enable and then about every
 * half second. Each search starts from an empty target and keeps the candidate with the lowest
 * rank, which is its distance, or 0 for a pet that taunts within reach.
 */
#include "enemy/target/EnemyTarget.h"

#include "engine/Log.h"
#include "engine/LogLine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "hero/body/LogicPlayer.h"
#include "hero/buff/PlayerBuffs.h"
#include "hero/pet/PetCtrl.h"
#include "hero/squad/PlayerController.h"

namespace {

// Yields 0, meaning no taunt, when any link from the pet to its owner's buffs is missing.
int TauntRadius(const Game::LogicPet& pet)
{
    // Through the pet's own component, which forgets an owner whose hero object is gone.
    const Engine::GameObject* obj = pet.gameObject.get();
    Game::PetCtrl* ctrl = obj != nullptr ? obj->GetComponent<Game::PetCtrl>() : nullptr;
    Game::LogicPlayer* owner = ctrl != nullptr ? ctrl->Owner() : nullptr;
    Game::PlayerBuffs* buffs = owner != nullptr && owner->info != nullptr ? owner->info->buffs.get() : nullptr;
    return buffs != nullptr ? buffs->CaculateBuffValue(Skill::BuffTmpl::TypePet_Taunt, 0, 0) : 0;
}

} // namespace

QV_REGISTER_TYPE(EnemyTarget)

void EnemyTarget::OnEnable()
{
    Engine::Transform* parent = transform()->parent();
    // Taken again on each enable, from the parent if there is one, so the object must be in place
    // before it is activated.
    _bornPosition = parent != nullptr ? parent->position() : transform()->position();
    CalculateTarget();
}

void EnemyTarget::FixedUpdate()
{
    _checkTargetTimeTick -= Engine::Time::fixedDeltaTime();
    if (_checkTargetTimeTick <= 0.0f) {
        _checkTargetTimeTick = 0.5f;
        CalculateTarget();
    }
}

void EnemyTarget::CalculateTarget()
{
    // Kept only to log a taunt when the target changes, not on every search.
    const Engine::GameObject* before = target.get();
    target = Engine::Ref<Engine::GameObject>();
    PlayerController* squad = PlayerController::getInstance();
    if (squad == nullptr) {
        return;
    }
    const Engine::Vector3 self = transform()->position();
    const float r = vigilanceRadius;
    float best = 9999999.0f;
    // Heroes first, then pets, each in list order: on equal distances the earlier one stays.
    const auto consider = [&](Engine::GameObject* candidate, float rank, bool inRange) {
        const Engine::Vector3 at = candidate->transform()->position();
        bool qualifies = inRange;
        // This test replaces the caller's range check, for taunting pets too: the candidate must
        // be near the born position, while its rank is still measured from the enemy.
        if (isUseBornPosition) {
            const Engine::Vector3 fromBorn = at - _bornPosition;
            qualifies = Engine::Math::Dot(fromBorn, fromBorn) < r * r;
        }
        // The strict comparison is what keeps the earlier candidate on a tie, including the first
        // of several taunting pets.
        if (qualifies && (!target || rank < best)) {
            target = candidate;
            best = rank;
        }
    };
    for (const Engine::Ref<Engine::GameObject>& hero : squad->activePlayers) {
        if (Engine::GameObject* obj = hero.get()) {
            const float distance = Engine::Math::Distance(self, obj->transform()->position());
            consider(obj, distance, distance <= r);
        }
    }
    for (const Game::LogicPet* pet : squad->activePets) {
        Engine::GameObject* obj = pet != nullptr ? pet->gameObject.get() : nullptr;
        if (obj == nullptr) {
            continue;
        }
        const float distance = Engine::Math::Distance(self, obj->transform()->position());
        // A pet whose owner taunts draws the enemy from within the taunt radius, even beyond vigilance.
        const int taunt = TauntRadius(*pet);
        const bool taunted = taunt >= 1 && distance <= static_cast<float>(taunt);
        // Rank 0 passes the range check and beats any hero at a distance above 0. With vigilance 5
        // and taunt 8, a pet at 7 wins over a hero at 3.
        const float rank = taunted ? 0.0f : distance;
        consider(obj, rank, rank <= r);
        if (taunted && target.get() == obj && obj != before && Engine::Debug::IsHeard()) {
            Engine::LogLine line;
            line << "EnemyTarget " << transform()->root()->gameObject()->name() << " drawn by the taunt of "
                 << obj->name();
            line.Log();
        }
    }
}
