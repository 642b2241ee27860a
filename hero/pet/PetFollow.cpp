/*
 * Creates a hero's pets and steers them by writing to each pet's PetRun. The hero's init event
 * triggers the first creation and starts two logic timers, one that tops up the number of pets and
 * one that turns the formation. Update handles the spacing push and the hero's own skill
 * animation. The order of the pets list matters throughout: its size selects the formation and an
 * entry's index its starting point, so entries must not be removed when a pet dies.
 */
#include "hero/pet/PetFollow.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/LogLine.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "framework/container/Int32.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/buff/PlayerBuffs.h"
#include "hero/pet/PetCtrl.h"
#include "hero/pet/PetRun.h"

#include <algorithm>
#include <string>

namespace Game {

QV_REGISTER_TYPE(PetFollow)

using Engine::Vector3;

namespace {

// Null when the pet, its PetCtrl or its run component is missing, so each caller tests it.
PetRun* RunOf(const Engine::GameObject* pet)
{
    const PetCtrl* ctrl = pet != nullptr ? pet->GetComponent<PetCtrl>() : nullptr;
    return ctrl != nullptr ? ctrl->runCtrl.get() : nullptr;
}

bool HeroAlive(const PlayerCtrl* hero) { return hero != nullptr && hero->logic.info != nullptr && hero->logic.info->hp > 0; }

} // namespace

// Pets wait for the hero's init event, because creating them needs the hero's info and buffs.
void PetFollow::Awake()
{
    _playerCtrl = gameObject()->GetComponent<PlayerCtrl>();
    _animator = gameObject()->GetComponentInChildren<Engine::Animator>();
    if (PlayerCtrl* hero = _playerCtrl.get()) {
        hero->onInit.Add([this] { _onHeroInit(); });
    }
}

void PetFollow::_onHeroInit()
{
    _createPets();
    GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    const Engine::Ref<PetFollow> self(this);
    // The repeated check picks up a pet amount buff gained later. It ends when this component is
    // gone or the hero is dead.
    _createTimer = g.timer.AddConstTimer(Utility::SaturatingAdd(g.timeCount, 500), 500,
        [self](int) {
            PetFollow* follow = self.get();
            if (follow == nullptr || !HeroAlive(follow->_playerCtrl.get())) {
                return false;
            }
            follow->_createPets();
            return true;
        },
        true);
    if (switchPositionTime > 0) {
        _rotateIndex = 0;
        _rotateTimer = g.timer.AddConstTimer(Utility::SaturatingAdd(g.timeCount, switchPositionTime), switchPositionTime,
            [self](int) {
                PetFollow* follow = self.get();
                return follow != nullptr && follow->_rotate();
            },
            true);
    }
}

void PetFollow::_createPets()
{
    PlayerCtrl* hero = _playerCtrl.get();
    if (hero == nullptr || hero->logic.info == nullptr) {
        return;
    }
    int n = petAmount;
    float bonus = 0.0f;
    if (PlayerBuffs* buffs = hero->logic.info->buffs.get()) {
        bonus =
            buffs->WithActionIndex(0, [&] { return buffs->GetBuffValue(Skill::BuffTypeDef::TypePet_Amount, 0.0f); });
        // The bonus is clamped before the cast so that an extreme buff value still fits an int.
        n = Utility::SaturatingAdd(n, static_cast<int>(std::clamp(bonus, -1.0e6f, 1.0e6f)));
    }
    // An amount of 3 needs at least 3 formations and uses entry 2, which must hold exactly 3
    // offsets. If either check fails, no pet is created on this pass.
    if (n < 1 || static_cast<size_t>(n) > stayPosition.size()) {
        Engine::Debug::LogError("wrong pet amount " + std::to_string(n));
        return;
    }
    const PetStayPosition& set = stayPosition[static_cast<size_t>(n - 1)];
    if (set.positions.size() != static_cast<size_t>(n)) {
        Engine::Debug::LogError(
            "wrong pet stayPosition amount " + std::to_string(set.positions.size()) + "/" + std::to_string(n));
        return;
    }
    const Engine::GameObject* tmpl = petPrefab.get();
    if (tmpl == nullptr) {
        return;
    }
    // Just the shortfall is created: going from 2 to 3 adds one pet. A lower amount removes none,
    // and a dead pet's entry still counts. Pets already present keep their old points until the
    // next turn of the formation.
    while (pets.size() < static_cast<size_t>(n)) {
        const Vector3 offset = set.positions[pets.size()];
        Engine::GameObject* pet =
            Engine::Instantiate(tmpl, transform()->position() + offset, transform()->rotation());
        // Stored even if null, so that the list grows on every pass and the loop ends.
        pets.emplace_back(pet);
        if (bonus != 0.0f && Engine::Debug::IsHeard()) {
            Engine::LogLine line;
            line << "PetFollow hero " << hero->logic.info->tmplId << " keeps " << static_cast<int>(pets.size()) << " of "
                 << n << " pets";
            line.Log();
        }
        if (PetCtrl* ctrl = pet != nullptr ? pet->GetComponent<PetCtrl>() : nullptr) {
            ctrl->Initialize(&hero->logic);
            // Read after Initialize, which looks up runCtrl when it was not set; before that the
            // stay point could be lost.
            if (PetRun* run = ctrl->runCtrl.get()) {
                run->stayPosition = offset;
            }
        }
    }
}

bool PetFollow::_rotate()
{
    // A dead hero stops the turning for good. The handle is cleared because returning false ends
    // the timer.
    if (!HeroAlive(_playerCtrl.get())) {
        _rotateTimer = nullptr;
        return false;
    }
    if (pets.empty() || pets.size() > stayPosition.size()) {
        return true;
    }
    const PetStayPosition& set = stayPosition[pets.size() - 1];
    if (set.positions.empty()) {
        return true;
    }
    _rotateIndex = (_rotateIndex + 1) % static_cast<int>(set.positions.size());
    if (set.positions.size() >= 2 && Engine::Debug::IsHeard()) {
        Engine::LogLine line;
        line << "PetFollow hero " << _playerCtrl->logic.info->tmplId << " turns its formation of "
             << static_cast<int>(set.positions.size());
        line.Log();
    }
    for (size_t i = 0; i < set.positions.size(); ++i) {
        // Shifts which pet gets which point. With 3 pets and index 1, point 0 goes to pet 1, point
        // 1 to pet 2 and point 2 to pet 0.
        const Engine::GameObject* pet = pets[(static_cast<size_t>(_rotateIndex) + i) % pets.size()].get();
        if (pet == nullptr) {
            // A pet is gone: the others keep their points from now on.
            _rotateTimer = nullptr;
            return false;
        }
        if (PetRun* run = RunOf(pet)) {
            run->stayPosition = set.positions[i];
        }
    }
    return true;
}

void PetFollow::_keepSpace()
{
    for (const auto& p : pets) {
        const Engine::GameObject* pet = p.get();
        if (pet == nullptr) {
            continue;
        }
        Vector3 force(0.0f);
        for (const auto& q : pets) {
            const Engine::GameObject* other = q.get();
            if (other == nullptr || other == pet) {
                continue;
            }
            Vector3 delta = pet->transform()->position() - other->transform()->position();
            // Height is ignored, so pets on a slope or in mid-air are pushed apart along the
            // ground alone.
            delta.y = 0.0f;
            const float m = Engine::Math::Magnitude(delta);
            if (m < keepSpaceDistance) {
                // The push grows as the gap closes: with a distance of 2, a force of 1 and a gap
                // of 1.5 it is 0.5. Pushes from several neighbours add up.
                force = force + Engine::Math::Normalize(delta) * (keepSpaceDistance - m) * keepSpaceForce;
            }
        }
        // Written even when zero, which clears the push from the previous pass once the pets are
        // far enough apart.
        if (PetRun* run = RunOf(pet)) {
            run->outForce = force;
        }
    }
}

void PetFollow::_showPetSkill()
{
    Engine::Animator* anim = _animator.get();
    if (anim == nullptr) {
        return;
    }
    const bool attacking = std::any_of(pets.begin(), pets.end(), [](const Engine::Ref<Engine::GameObject>& p) {
        const PetCtrl* ctrl = p ? p->GetComponent<PetCtrl>() : nullptr;
        return ctrl != nullptr && ctrl->attackCtrl.currentAction;
    });
    // One attacking pet is enough to show the skill on the hero; 0 takes it off when none attacks.
    anim->SetInteger("SkillId", attacking ? petAttackSkillId : 0);
}

void PetFollow::Update()
{
    if (petAttackSkillId >= 1) {
        _showPetSkill();
    }
    if (keepSpaceDistance > 0.0f) {
        // The tick starts at 0, so the first frame already computes a push. After that it is
        // renewed about every 0.3 seconds, and each pet keeps its last push in between.
        _keepSpaceTick -= Engine::Time::deltaTime();
        if (_keepSpaceTick <= 0.0f) {
            _keepSpaceTick = 0.3f;
            _keepSpace();
        }
    }
}

void PetFollow::OnDestroy()
{
    // The timers live in the global logic object, not in this component, so they have to be
    // removed by hand.
    GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    if (_createTimer != nullptr) {
        g.timer.RemoveTimer(_createTimer);
        _createTimer = nullptr;
    }
    if (_rotateTimer != nullptr) {
        g.timer.RemoveTimer(_rotateTimer);
        _rotateTimer = nullptr;
    }
}

} // namespace Game
