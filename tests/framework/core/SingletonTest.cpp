/*
 * Exercises two singleton families, Utility and GameSingleton, through lookup, scene changes, quit
 * and clearing. The Utility variants differ in who makes the instance and how long it lasts: one
 * is merely looked up, one is built on demand in the persistent scene, and others are let go when
 * a scene unloads. The quit flags and the one-time clear are shared state that outlives single
 * objects, so one test restarts the runtime to see them reset. GameSingleton also keeps a registry
 * by name, which Clear empties while its global member stays.
 */
#include "framework/core/GameSingleton.h"
#include "framework/core/QvMain.h"
#include "framework/core/Singleton.h"
#include "framework/core/SingletonApplicationQuit.h"
#include "framework/core/SingletonBehaviour.h"
#include "framework/core/SingletonBehaviourGlobal.h"
#include "framework/core/SingletonBehaviourScene.h"
#include "framework/core/SingletonBehaviourUnload.h"
#include "hero/squad/PlayerController.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace Game {

struct Counter : Utility::Singleton<Counter> {
    // Being static, this counts constructions over the whole test process, so the expected 1 holds
    // as long as nothing but getInstance makes a Counter.
    static inline int made = 0;
    Counter() { ++made; }
};

class Found : public Utility::SingletonBehaviour<Found> {
    QV_COMPONENT(Found, Utility::SingletonBehaviour<Found>, "Game.Found")
};
class Keeper : public Utility::SingletonBehaviourGlobal<Keeper> {
    QV_COMPONENT(Keeper, Utility::SingletonBehaviourGlobal<Keeper>, "Game.Keeper")
public:
    int value = 0;
};
// A second global next to Keeper, so that the quit test can check the order in which globals are
// told and that one clear does not silence the next.
class Other : public Utility::SingletonBehaviourGlobal<Other> {
    QV_COMPONENT(Other, Utility::SingletonBehaviourGlobal<Other>, "Game.Other")
};
class PerScene : public Utility::SingletonBehaviourScene<PerScene> {
    QV_COMPONENT(PerScene, Utility::SingletonBehaviourScene<PerScene>, "Game.PerScene")
};
class UntilUnload : public Utility::SingletonBehaviourUnload<UntilUnload> {
    QV_COMPONENT(UntilUnload, Utility::SingletonBehaviourUnload<UntilUnload>, "Game.UntilUnload")
};
QV_REGISTER_TYPE(Found)
QV_REGISTER_TYPE(Keeper)
QV_REGISTER_TYPE(Other)
QV_REGISTER_TYPE(PerScene)
QV_REGISTER_TYPE(UntilUnload)

} // namespace Game

// The type name "GameTimer" differs from the class name, and it is the type name that appears in
// the created object's log entry.
class GameTimerLike : public GameSingleton::SingletonBehaviourGlobal<GameTimerLike> {
    QV_COMPONENT(GameTimerLike, GameSingleton::SingletonBehaviourGlobal<GameTimerLike>, "GameTimer")
};
namespace Mission {
// The type name carries a namespace prefix, but the registry lists this singleton under the plain
// "Registry".
struct Registry : GameSingleton::Singleton<Registry> {
    QV_TYPE_NAME("Mission.Registry")
};
} // namespace Mission
QV_REGISTER_TYPE(GameTimerLike)

namespace {

class SingletonTest : public TestSupport::EngineTest {};

TEST_F(SingletonTest, PlainSingletonIsMadeOnce)
{
    Game::Counter* a = Game::Counter::getInstance();
    EXPECT_EQ(Game::Counter::getInstance(), a);
    EXPECT_EQ(Game::Counter::made, 1);
}

TEST_F(SingletonTest, SceneFoundIsAbsentUntilLoadedAndFoundAgainAfterDestroy)
{
    EXPECT_EQ(Game::Found::getInstance(), nullptr);
    GameObject* go = GameObject::Create("F");
    auto* f = go->AddComponent<Game::Found>();
    EXPECT_EQ(Game::Found::getInstance(), f);
    Destroy(go);
    // Destroying the object also ends the cached lookup. The getter returns null again until
    // another component exists, and then finds that one.
    EXPECT_EQ(Game::Found::getInstance(), nullptr);
    auto* g = GameObject::Create("G")->AddComponent<Game::Found>();
    EXPECT_EQ(Game::Found::getInstance(), g);
}

TEST_F(SingletonTest, GlobalIsNamedPersistentAndRebuiltAfterDestroy)
{
    SceneManager::LoadScene("SceneA");
    Game::Keeper* k = Game::Keeper::getInstance();
    // A marker value: 7 after the scene change shows that the same object survived, and 0 after
    // destroyInstance shows a new one. Comparing addresses could not prove the latter, because
    // freed memory may be handed out again.
    k->value = 7;
    EXPECT_EQ(k->gameObject()->name(), "(GlobalSingleton) Game.Keeper");
    SceneManager::LoadScene("SceneB");
    EXPECT_EQ(Game::Keeper::getInstance(), k);
    EXPECT_EQ(Game::Keeper::getInstance()->value, 7);
    Game::Keeper::destroyInstance();
    Game::Keeper* fresh = Game::Keeper::getInstance();
    EXPECT_EQ(fresh->value, 0);
    EXPECT_EQ(fresh->gameObject()->scene(), SceneManager::persistentScene());
}

TEST_F(SingletonTest, SceneSingletonDropsAtUnloadAndRunsItsActionsOnce)
{
    SceneManager::LoadScene("SceneA");
    Game::PerScene* first = Game::PerScene::getInstance();
    EXPECT_EQ(first->gameObject()->name(), "(SceneSingleton) Game.PerScene");
    int runs = 0;
    Game::PerScene::SubscribeOnSceneUnLoad([&] { ++runs; });
    SceneManager::LoadScene("SceneB");
    EXPECT_EQ(runs, 1);
    Game::PerScene* second = Game::PerScene::getInstance();
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(second->gameObject()->scene(), SceneManager::GetActiveScene());
    // The second instance now loses its scene too, but the action was used up by the first unload,
    // so runs stays at 1.
    SceneManager::LoadScene("SceneA");
    EXPECT_EQ(runs, 1);

    GameObject* u = GameObject::Create("U");
    // Without this the scene load would destroy the object, and its active flag could not be read
    // afterwards.
    MarkPersistent(u);
    auto* until = u->AddComponent<Game::UntilUnload>();
    EXPECT_EQ(Game::UntilUnload::getInstance(), until);
    SceneManager::LoadScene("SceneB");
    EXPECT_FALSE(u->activeSelf()); // deactivated and forgotten
    EXPECT_EQ(Game::UntilUnload::getInstance(), nullptr);
}

TEST_F(SingletonTest, QuitTellsEveryoneActiveAtItsStartAndDeactivatesObjectsOnce)
{
    // The shipped boot order: a global singleton exists before the framework's "QvGlobal".
    SceneManager::LoadScene("SceneA");
    Game::Keeper::getInstance();
    QV::QvMain::Startup();
    int quits = 0;
    QV::QvMain::SubscribeOnQuit([&] { ++quits; });
    Game::Other::getInstance();
    // An ordinary object that is no singleton; it shows that the quit clear reaches beyond the
    // singletons themselves.
    GameObject* plain = GameObject::Find("AObj");
    ASSERT_NE(plain, nullptr);

    Runtime::SendApplicationQuit();
    EXPECT_TRUE(Utility::SingletonApplicationQuit::IsApplicationQuitCleared());
    EXPECT_FALSE(plain->activeSelf());
    // The first global's clear deactivated the rest; they are told all the same, once each.
    EXPECT_EQ(log.Count("Game.Keeper OnApplicationQuit"), 1);
    EXPECT_EQ(log.Count("Game.Other OnApplicationQuit"), 1);
    EXPECT_LT(log.IndexOf("Game.Keeper OnApplicationQuit"), log.IndexOf("Game.Other OnApplicationQuit"));
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(QV::QvMain::IsStarted());

    // The second global's clear was the no-op: a later clear leaves a reactivated object alone.
    plain->SetActive(true);
    Utility::SingletonApplicationQuit::DoApplicationQuitClear();
    EXPECT_TRUE(plain->activeSelf());
    Game::Keeper::destroyInstance();
    // The quit state still stands, so a global built now is left out of the persistent scene,
    // unlike one built in normal running.
    EXPECT_NE(Game::Keeper::getInstance()->gameObject()->scene(), SceneManager::persistentScene());
}

TEST_F(SingletonTest, AQuitEndsWithItsRuntime)
{
    SceneManager::LoadScene("SceneA");
    Game::Keeper::getInstance();
    GameTimerLike::getInstance();
    Runtime::SendApplicationQuit();
    // Both flags must really be set before the restart, or finding them false afterwards would
    // prove nothing.
    ASSERT_TRUE(Game::Keeper::IsApplicationQuit());
    ASSERT_TRUE(GameTimerLike::IsApplicationQuit());

    // The next runtime is not quitting: its globals outlive its scene loads.
    const Runtime::Settings settings = Runtime::settings();
    Runtime::Shutdown();
    Runtime::Initialize(settings);
    EXPECT_FALSE(Game::Keeper::IsApplicationQuit());
    EXPECT_FALSE(GameTimerLike::IsApplicationQuit());
    EXPECT_FALSE(Utility::SingletonApplicationQuit::IsApplicationQuitCleared());
    SceneManager::LoadScene("SceneA");
    Game::Keeper* keeper = Game::Keeper::getInstance();
    GameTimerLike* timer = GameTimerLike::getInstance();
    SceneManager::LoadScene("SceneB");
    EXPECT_EQ(Game::Keeper::getInstance(), keeper);
    EXPECT_EQ(GameTimerLike::getInstance(), timer);
}

TEST_F(SingletonTest, GameSingletonRegistersBySimpleNameAndClearsAtOnce)
{
    SceneManager::LoadScene("SceneA");
    GameObject* pc = GameObject::Create("Squad");
    pc->AddComponent<PlayerController>();
    Mission::Registry* reg = Mission::Registry::getInstance();
    ASSERT_NE(PlayerController::getInstance(), nullptr);
    EXPECT_TRUE(GameSingleton::IsRegistered("PlayerController"));
    EXPECT_TRUE(GameSingleton::IsRegistered("Registry"));
    GameTimerLike* timer = GameTimerLike::getInstance();
    // The two are PlayerController and Registry.
    EXPECT_EQ(GameSingleton::Count(), 2u); // the persistent member is not registered
    EXPECT_TRUE(log.Contains("(GlobalSingleton) GameTimer created"));

    GameSingleton::Clear();
    EXPECT_EQ(GameSingleton::Count(), 0u);
    EXPECT_FALSE(pc->activeSelf());
    // Clear forgot the registered Registry, so the getter makes another one. The timer was never
    // registered, and its instance comes through unchanged.
    EXPECT_NE(Mission::Registry::getInstance(), reg);
    EXPECT_EQ(GameTimerLike::getInstance(), timer);

    SceneManager::LoadScene("SceneB");
    // Clearing is not final: a PlayerController added in a later scene registers again under the
    // same name.
    GameObject::Create("Squad2")->AddComponent<PlayerController>();
    EXPECT_NE(PlayerController::getInstance(), nullptr);
    EXPECT_TRUE(GameSingleton::IsRegistered("PlayerController"));
}

} // namespace
