/*
 * Every 0.1 s or a little more, once bound to a controller, the spawner tries to release enemies:
 * rolls, conditions and predicates first, then pre-built copies, then at most one new enemy. Two
 * counters carry the state. _leftEnemyAmount falls when an enemy is released, _realLeftEnemyAmount
 * only when it is built and registered, so completion waits for appear effects and appear moves
 * still running. The paths for copies, new enemies and finished moves meet in _onEnemyBuild, which
 * checks the enemy and hands it to the controller.
 */
#include "enemy/spawn/EnemySpawn.h"

#include "battle/mission/MissionManager.h"
#include "battle/mission/MissionObject.h"
#include "enemy/appear/EnemyAppearUI.h"
#include "enemy/appear/IEnemyAppearMove.h"
#include "enemy/attack/EnemyAttack.h"
#include "enemy/boss/EnemyAttackSkill.h"
#include "enemy/registry/EnemyController.h"
#include "enemy/spawn/EnemyPool.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/pathfinding/AvoidanceAgent.h"
#include "framework/container/Int32.h"
#include "framework/core/QvMain.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameRandom.h"
#include "hero/squad/PlayerController.h"

#include <cmath>
#include <cstdio>
#include <string>

QV_REGISTER_TYPE(EnemySpawn)

namespace {

std::string PositionText(const Engine::Vector3& p)
{
    char text[96];
    std::snprintf(text, sizeof(text), "(%.2f, %.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y),
        static_cast<double>(p.z));
    return text;
}

} // namespace

// Checks the template at load, inactive children included, so that a bad one stops the game here
// instead of failing at the first release. A spawner with enemyAmount 0 may go without a template.
void EnemySpawn::Awake()
{
    // Without an enemy template its enemies never come and its room never clears.
    if (enemyAmount > 0) {
        const Engine::GameObject* tmpl = enemyPrefab.get();
        if (tmpl == nullptr) {
            QV::QvMain::QuitGame("EnemySpawn " + gameObject()->name() + " has no enemy template");
        } else if (tmpl->GetComponentInChildren<EnemyAttack>(true) == nullptr &&
            tmpl->GetComponentInChildren<EnemyAttackSkill>(true) == nullptr) {
            QV::QvMain::QuitGame("EnemySpawn " + gameObject()->name() + " template " + tmpl->name() + " is no enemy");
        }
    }
    for (EnemySpawnCondition& condition : activeConditions) {
        condition.DoAwake();
    }
    if (completeOperation.has_value()) {
        for (Game::TriggerOperation& operation : *completeOperation) {
            operation.DoAwake();
        }
    }
}

void EnemySpawn::OnDestroy()
{
    // A build waiting on its appear effect goes with the spawner.
    for (const Utility::TimerBase::TimerInfoPtr& timer : _buildTimers) {
        // The timer lives in the run's global object and would outlast this component if it were
        // not removed here.
        Game::GameLogicGlobal::getInstance()->timer.RemoveTimer(timer);
    }
    _buildTimers.clear();
}

// An empty predicate list allows the release.
bool EnemySpawn::IsOutActiveAllowed() const
{
    for (const std::function<bool()>& condition : _outActiveConditions) {
        if (!condition()) {
            return false;
        }
    }
    return true;
}

// Until this runs, FixedUpdate returns early, and an active-amount condition cannot match because
// it needs the controller too. Both counters start at enemyAmount; with 0, the first tick
// completes the spawner without looking at its conditions.
void EnemySpawn::OnInit(EnemyController* controller)
{
    _controller = Engine::Ref<EnemyController>(controller);
    for (EnemySpawnCondition& condition : activeConditions) {
        condition.OnInit(controller);
    }
    SetLeftEnemyAmount(enemyAmount);
}

void EnemySpawn::FixedUpdate()
{
    if (!_controller) {
        return;
    }
    _timeTick -= Engine::Time::fixedDeltaTime();
    if (_timeTick > 0.0f) {
        return;
    }
    // The overshoot is dropped, not carried over, so ticks are never closer than the interval:
    // with fixed steps of 0.04 s the count goes 0.06, 0.02, -0.02 and the tick comes every 0.12 s.
    _timeTick = 0.1f;
    _tick();
}

void EnemySpawn::_tick()
{
    // With nothing left to release, the short circuit skips the roll, which would otherwise push
    // the counters below zero. The roll runs before the conditions are tested, so a spawner whose
    // conditions do not hold still loses enemies to failed rolls.
    if (_leftEnemyAmount <= 0 || !_checkCanEnemyAppear()) {
        // Reached once the last enemy is built or rolled away. While a delayed build or an appear
        // move is pending the count is still above 0, and after completion it is -1, so the
        // operations do not run again.
        if (_realLeftEnemyAmount == 0) {
            _complete();
        }
        return;
    }
    for (const EnemySpawnCondition& condition : activeConditions) {
        if (!condition.IsConditionMatch()) {
            return;
        }
    }
    if (!IsOutActiveAllowed()) {
        return;
    }
    if (EnemyPool* pool = enemyPool.get()) {
        // Cleared before the request, since the pool hands its copies over once; later ticks work
        // from _preBuildEnemys alone.
        enemyPool = Engine::Ref<EnemyPool>();
        if (std::optional<std::vector<Engine::Ref<Engine::GameObject>>> copies = pool->PopEnemy(this)) {
            _preBuildEnemys = std::move(*copies);
        }
    }
    // Only while enemies are left: a pool may hold more copies than the spawner places, and a failed
    // roll leaves fewer to place. The rest stay inactive in the list.
    for (size_t i = 0; i < _preBuildEnemys.size() && _leftEnemyAmount > 0;) {
        Engine::GameObject* copy = _preBuildEnemys[i].get();
        if (copy == nullptr) {
            _preBuildEnemys.erase(_preBuildEnemys.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        Engine::Vector3 position{0.0f};
        // A copy without a valid point keeps its place in the list and is tried again on a later
        // tick. Several copies can be placed in one tick, with no new roll or budget check between
        // them.
        if (!_randEnemyPosition(position)) {
            ++i;
            continue;
        }
        _preBuildEnemys.erase(_preBuildEnemys.begin() + static_cast<std::ptrdiff_t>(i));
        _onEnemyAppear(copy, position);
    }
    Engine::Vector3 position{0.0f};
    // A new enemy needs a second roll in the same tick, which can also use one up. With a chance
    // of 50000000 out of 100000000, both rolls pass in about a quarter of the ticks. The point is
    // drawn last, only when everything else allows the release; if none is found, the enemy stays
    // left for a later tick.
    if (_leftEnemyAmount <= 0 || !_checkCanEnemyAppear() || !enemyPrefab || !_randEnemyPosition(position)) {
        return;
    }
    if (Engine::GameObject* moveTmpl = enemyAppearMovePrefab.get()) {
        Engine::GameObject* move = Engine::Instantiate(moveTmpl, position, transform()->rotation());
        IEnemyAppearMove* entrance = move != nullptr ? move->GetComponent<IEnemyAppearMove>() : nullptr;
        if (entrance == nullptr) {
            Engine::Debug::Log("wrong EnemyAppearMove not exist at enemyAppearMovePrefab");
            Engine::Destroy(move);
            return;
        }
        // The entrance ends later, when the spawner may already be gone, so the callback holds a
        // reference it can test instead of the bare pointer.
        const Engine::Ref<EnemySpawn> self(this);
        entrance->StartAppear([self](IEnemyAppearMove* done) {
            if (EnemySpawn* spawn = self.get()) {
                spawn->OnAppearComplete(done);
            }
        });
        if (useEnemyAppearUI) {
            if (EnemyAppearUI* marker = _appearUI()) {
                marker->OnShow();
            }
        }
        // Only the release is counted here. _realLeftEnemyAmount and the shared budget follow in
        // OnAppearComplete, when the enemy exists.
        --_leftEnemyAmount;
        return;
    }
    _onEnemyAppear(nullptr, position);
}

// Returns false both for a failed roll and for an exhausted budget, but only the failed roll costs
// an enemy. With a chance of 30000000, a roll of 30000000 passes and 30000001 fails.
bool EnemySpawn::_checkCanEnemyAppear()
{
    if (enemyAppearProbability > 0) {
        const int roll = Game::GameLogicGlobal::getInstance()->rand->Range(1, Game::GameLogicGlobal::probabilityMax);
        if (roll > enemyAppearProbability) {
            --_leftEnemyAmount;
            // Both counters fall together, as this enemy will never be built; without this the
            // spawner could not reach 0 and complete. The controller's count of enemies to come
            // drops for the same reason.
            --_realLeftEnemyAmount;
            _controller->enemyAmountLeft = Utility::SaturatingAdd(_controller->enemyAmountLeft, -1);
            return false;
        }
    }
    return !_controller->IsEnemyLimited(enemyAmountLimitKey);
}

void EnemySpawn::_complete()
{
    if (completeMissionParam > 0) {
        Mission::MissionManager::getInstance()->SetMissionParam(completeMissionParam, completeMissionValue);
    }
    Game::MissionObject::DoOperation(completeOperation);
    // Marks the spawner as completed. SetLeftEnemyAmount or ResetEnemy overwrites the mark, after
    // which it can release and complete again.
    _realLeftEnemyAmount = -1;
}

// Read from the template once and kept while above 0. A template without an agent gives 0 and is
// looked up again on each call.
float EnemySpawn::_enemyRadius()
{
    if (_enemyPrefabRVORadius <= 0.0f && enemyPrefab) {
        if (const Engine::AvoidanceAgent* agent = enemyPrefab->GetComponent<Engine::AvoidanceAgent>()) {
            _enemyPrefabRVORadius = agent->radius;
        }
    }
    return _enemyPrefabRVORadius;
}

// Draws one point and tests it, leaving position untouched on failure; callers retry on a later
// tick instead of looping here.
bool EnemySpawn::_randEnemyPosition(Engine::Vector3& position)
{
    const Engine::Transform* self = transform();
    Engine::Vector3 p = self->position();
    if (rangeType == SpawnRangeType::Type_Sphere) {
        const float u = Engine::Random::value();
        const float v = Engine::Random::value();
        const float angle = v * 360.0f;
        // u * rangeA is the distance from the centre. Drawn evenly, it makes points denser near
        // the spawner than at the rim.
        p.x += u * rangeA * std::cos(angle);
        p.z += u * rangeA * std::sin(angle);
    } else if (rangeType == SpawnRangeType::Type_Box) {
        const float u = Engine::Random::value();
        const float v = Engine::Random::value();
        // The box is centred on the spawner and turns with it: with rangeB 4, u = 0.25 gives -1
        // along forward, and the offsets run from -2 to 2.
        p = p + self->forward() * (rangeB * u - rangeB / 2.0f) + self->right() * (rangeA * v - rangeA / 2.0f);
    }
    // With no squad or no lead hero there is nothing to keep away from, and only the walkable test
    // decides.
    if (const PlayerController* squad = PlayerController::getInstance()) {
        if (const Engine::GameObject* lead = squad->assemblePlayer.get()) {
            if (Engine::Math::Distance(lead->transform()->position(), p) < minDistanceToPlayer) {
                return false;
            }
        }
    }
    float groundY = 0.0f;
    if (!_controller->IsPositionWalkable(p, _enemyRadius(), groundY)) {
        Engine::Debug::Log("rand pos " + PositionText(p) + " cant move");
        return false;
    }
    position = p;
    return true;
}

void EnemySpawn::_showAppearEffect(const Engine::Vector3& position, const Engine::Quaternion& rotation, float* duration)
{
    Engine::GameObject* shown = Engine::Instantiate(enemyAppearPrefab.get(), position, rotation);
    if (shown == nullptr) {
        return;
    }
    const Engine::ParticleSystem* particles = shown->GetComponent<Engine::ParticleSystem>();
    // Without a particle system the length is 0, so a build that waits for the effect is due at
    // once.
    const float seconds = particles != nullptr ? particles->duration : 0.0f;
    if (duration != nullptr) {
        *duration = seconds;
    }
    Engine::Destroy(shown, seconds);
}

void EnemySpawn::_onEnemyAppear(Engine::GameObject* copy, const Engine::Vector3& position)
{
    // Release and budget are booked now, even if the build is delayed, so that the ticks in
    // between do not release too many.
    --_leftEnemyAmount;
    _controller->ConsumeEnemyLimit(enemyAmountLimitKey);
    Engine::Transform* self = transform();
    if (enemyAppearPrefab) {
        float duration = 0.0f;
        _showAppearEffect(position, self->rotation(), &duration);
        // Only new enemies wait for the effect; a pre-built copy is placed at once. The timer
        // counts milliseconds, so an effect of 1.5 s puts the build 1500 after timeCount.
        if (copy == nullptr && isBuildEnemyAfterAppear) {
            Game::GameLogicGlobal* run = Game::GameLogicGlobal::getInstance();
            const Engine::Ref<EnemySpawn> spawn(this);
            // Goes with the scene: a build into an unloaded scene has nowhere to go.
            _buildTimers.push_back(run->timer.AddTimer(
                run->timeCount + static_cast<int>(duration * 1000.0f),
                [spawn, position](int) {
                    EnemySpawn* alive = spawn.get();
                    if (alive == nullptr || !alive->enemyPrefab) {
                        return false;
                    }
                    Engine::GameObject* enemy =
                        Engine::Instantiate(alive->enemyPrefab.get(), position, alive->transform()->rotation());
                    // False, because _onEnemyAppear has already drawn this enemy from the budget.
                    alive->_onEnemyBuild(enemy, false);
                    return false;
                },
                true));
            return;
        }
    }
    Engine::GameObject* enemy = copy;
    if (enemy == nullptr) {
        enemy = Engine::Instantiate(enemyPrefab.get(), position, self->rotation());
    } else {
        // Moved before it is activated: an EnemyTarget on it, for one, records its born position
        // in OnEnable.
        enemy->transform()->SetPositionAndRotation(position, self->rotation());
        enemy->SetActive(true);
    }
    _onEnemyBuild(enemy, false);
}

// Returns true only when the enemy was registered. consumeLimit is true for appear moves alone,
// whose budget was not drawn at release, so each enemy is drawn once.
bool EnemySpawn::_onEnemyBuild(Engine::GameObject* enemy, bool consumeLimit)
{
    if (enemy == nullptr) {
        return false;
    }
    if (enemy->GetComponentInChildren<EnemyAttack>(true) == nullptr &&
        enemy->GetComponentInChildren<EnemyAttackSkill>(true) == nullptr) {
        Engine::Debug::Log("enemy attack not exist");
        Engine::Destroy(enemy);
        return false;
    }
    if (consumeLimit) {
        _controller->ConsumeEnemyLimit(enemyAmountLimitKey);
    }
    --_realLeftEnemyAmount;
    _controller->OnEnemyAppear(enemy, bossHpTmplId);
    if (onEnemyAppear) {
        onEnemyAppear(enemy);
    }
    return true;
}

void EnemySpawn::OnAppearComplete(IEnemyAppearMove* move)
{
    // Hidden before the checks below, so the marker goes away even when no enemy can be built.
    if (EnemyAppearUI* marker = enemyAppearUI.get()) {
        marker->OnHide();
    }
    if (move == nullptr || !_controller) {
        return;
    }
    // The place is read before the move object is destroyed. The enemy takes the move's final
    // rotation, not the spawner's.
    const Engine::Transform* at = move->transform();
    const Engine::Vector3 position = at->position();
    const Engine::Quaternion rotation = at->rotation();
    Engine::Destroy(move->gameObject());
    Engine::GameObject* enemy = enemyPrefab ? Engine::Instantiate(enemyPrefab.get(), position, rotation) : nullptr;
    if (_onEnemyBuild(enemy, true) && enemyAppearPrefab) {
        _showAppearEffect(position, rotation, nullptr);
    }
}

EnemyAppearUI* EnemySpawn::_appearUI()
{
    if (!enemyAppearUI) {
        enemyAppearUI = Engine::Ref<EnemyAppearUI>(EnemyAppearUI::getInstance());
    }
    return enemyAppearUI.get();
}
