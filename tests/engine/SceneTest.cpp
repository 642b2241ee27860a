#include "engine/TestComponents.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using EngineTests::Recorder;
using EngineTests::Trace;
using EngineTests::Turret;
using ::testing::ElementsAre;

namespace {

class Finder : public Component {
    QV_COMPONENT(Finder, Component, "Test.Finder")
public:
    Recorder* seen = nullptr;
    void Awake() override { seen = FindObjectOfType<Recorder>(); }
};
QV_REGISTER_TYPE(Finder)

class SceneTest : public TestSupport::EngineTest {};

TEST_F(SceneTest, SingleLoadReplacesTheSceneAndKeepsPersistentObjects)
{
    SceneManager::LoadScene("SceneA");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "SceneA");
    GameObject* keep = GameObject::Create("Keep");
    keep->AddComponent<Recorder>()->label = "K";
    MarkPersistent(keep);
    Frames(1);

    SceneManager::sceneUnloaded().Add([](Scene s) { Trace().push_back("unloaded " + s.name()); });
    SceneManager::sceneLoaded().Add([](Scene s, LoadSceneMode) { Trace().push_back("loaded " + s.name()); });
    Trace().clear();
    SceneManager::LoadScene("SceneB");
    // The old scene goes before the unload event; the new scene's creation steps come after it.
    EXPECT_THAT(Trace(), ElementsAre("A:OnDisable", "A:OnDestroy", "unloaded SceneA", "B:Awake", "B:OnEnable",
                             "loaded SceneB"));
    EXPECT_EQ(GameObject::Find("AObj"), nullptr);
    EXPECT_EQ(GameObject::Find("Keep"), keep);
    EXPECT_EQ(FindObjectOfType<Recorder>()->label, "K");
    Trace().clear();
    Frames(1);
    EXPECT_THAT(Trace(), ElementsAre("B:Start", "K:FixedUpdate", "B:FixedUpdate", "K:Update", "B:Update",
                             "K:LateUpdate", "B:LateUpdate"));

    // Scene references resolve by root name.
    auto* turret = GameObject::Find("BObj")->GetComponent<Turret>();
    EXPECT_EQ(turret->muzzle.get(), GameObject::Find("BObj/Gun")->transform());
    EXPECT_EQ(turret->outside.get(), GameObject::Find("Other"));
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed)
{
    SceneManager::LoadScene("SceneA");
    AsyncOperationPtr op = SceneManager::LoadSceneAsync("SceneB");
    op->SetAllowSceneActivation(false);
    bool completed = false;
    op->OnCompleted([&](AsyncOperation&) { completed = true; });
    Frames(10);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "SceneA");

    op->SetAllowSceneActivation(true);
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "SceneB");
}

TEST_F(SceneTest, CreationStepsSeeTheWholeSceneLoaded)
{
    SceneManager::LoadScene("SceneC");
    auto* finder = GameObject::Find("First")->GetComponent<Finder>();
    ASSERT_NE(finder->seen, nullptr);
    EXPECT_EQ(finder->seen->label, "S");
}

TEST_F(SceneTest, MissingSceneIsLoggedAndNothingChanges)
{
    SceneManager::LoadScene("SceneA");
    SceneManager::LoadScene("NoSuchScene");
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "Scene 'NoSuchScene' couldn't be loaded"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "SceneA");
    EXPECT_NE(GameObject::Find("AObj"), nullptr);
}

} // namespace
