/*
 * Sets up a battle scene with a camera, a target object and a squad of heroes who never attack.
 * SetUp makes the surroundings, and Build must follow before Hero or SetTarget is used, since both
 * read the squad it creates. Build gives each hero a TargetAction, and SetTarget later changes
 * what those actions hand out.
 */
#include "support/SquadScene.h"

#include "battle/logic/LogicMgrClient.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Serializer.h"
#include "engine/render/Camera.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/attack/LogicPlayerAttack.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"
#include "hero/squad/PlayerController.h"

namespace {

// Never attacks; hands out the scene's target so that the hero counts as fighting.
class TargetAction : public Game::LogicPlayerAttack::AttackAction {
    QV_COMPONENT(TargetAction, Game::LogicPlayerAttack::AttackAction, "Tests.TargetAction")

public:
    Engine::Ref<Engine::Transform> target;
    void Init() override {}
    bool TryAttack(int, Engine::Transform*& out) override
    {
        // The target is written out even though the answer is false: no attack starts, yet the
        // caller still receives someone to face.
        out = target.get();
        return false;
    }
};

QV_REGISTER_TYPE(TargetAction)

} // namespace

namespace TestSupport {

void SquadScene::SetUp()
{
    EngineTest::SetUp();
    UseAssets(DemoAssetsPath());
    Engine::GameObject::Create("LogicMgrClient")->AddComponent<Game::LogicMgrClient>();
    camera = Engine::GameObject::Create("BattleCamera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition({0.0f, 14.0f, -6.0f});
    camera->transform()->SetRotation(Engine::Math::Euler(65.0f, 0.0f, 0.0f));
    camera->AddComponent<Engine::Camera>();
    target = Engine::GameObject::Create("Target");
    target->transform()->SetPosition({0.0f, 0.0f, 8.0f});
}

void SquadScene::TearDown()
{
    // The fixture owns its templates and frees them before the base teardown runs.
    _templates.clear();
    EngineTest::TearDown();
}

void SquadScene::Build(int count, int maxHp)
{
    PlayerManager& roster = *PlayerManager::getInstance();
    // The roster is emptied and refilled with ids 1 to count before the squad is created; Build(3,
    // 500) adds heroes 1, 2 and 3 with 500 health each.
    roster.GatherEmptyPlayers();
    for (int id = 1; id <= count; ++id) {
        Game::PlayerData data;
        data.tmplId = id;
        data.maxHp = maxHp;
        roster.AddPlayer(Game::PlayerInfo::Create(data, true));
    }
    squad = Engine::GameObject::Create("Squad")->AddComponent<PlayerController>();
    // This frame lets the squad start up; the loop below needs activePlayers to be filled.
    Frames(1);
    for (const auto& hero : squad->activePlayers) {
        auto* act = hero->AddComponent<TargetAction>();
        hero->GetComponent<Game::PlayerCtrl>()->logic.attackCtrl.attackActions.emplace_back(act);
    }
}

Game::PlayerCtrl& SquadScene::Hero(int index) const
{
    // The index is a place in activePlayers counted from 0, not a hero id, and it is not range
    // checked.
    return *squad->activePlayers[static_cast<size_t>(index)]->GetComponent<Game::PlayerCtrl>();
}

void SquadScene::SetTarget(Engine::Transform* t)
{
    for (const auto& hero : squad->activePlayers) {
        hero->GetComponent<TargetAction>()->target = t;
    }
}

Engine::GameObject* SquadScene::FromJson(const Engine::Json& doc, Engine::Transform* parent)
{
    Engine::GameObject* made = nullptr;
    Engine::Serializer::BuildTemplate(doc, [&](std::unique_ptr<Engine::GameObject> tmpl) {
        // The template stays in the list, and the caller gets a separate instance made from it.
        _templates.push_back(std::move(tmpl));
    });
    if (!_templates.empty()) {
        made = Engine::Instantiate(_templates.back().get(), parent, false);
    }
    return made;
}

void SquadScene::TapStick()
{
    // Drags 100 pixels to the right and lets go. The frames between let each touch phase be seen
    // on its own; the whole gesture takes four.
    Engine::Input::TouchDown(0, {540, 960});
    Frames(1);
    Engine::Input::TouchMove(0, {640, 960});
    Frames(2);
    Engine::Input::TouchUp(0);
    Frames(1);
}

} // namespace TestSupport
