/*
 * Loads scenes directly and asynchronously and checks the order of what happens: teardown, unload
 * event, creation steps, load event, then the first frame. Recorder components and the event
 * handlers write to the one shared Trace, which is cleared just before the step under test, so
 * their order relative to each other can be compared. Other tests write scene and template files
 * into a content folder of their own and check that faulty or too deeply nested ones are refused
 * with a logged error.
 */
#include "engine/Serializer.h"
#include "engine/TestComponents.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <fstream>

using namespace Engine;
using EngineTests::Recorder;
using EngineTests::Trace;
using EngineTests::Turret;
using ::testing::ElementsAre;

namespace {

// Searches during its own Awake, so seen stays null if the other objects of the scene aren't there
// yet at that point.
class Finder : public Component {
    QV_COMPONENT(Finder, Component, "Test.Finder")
public:
    Recorder* seen = nullptr;
    void Awake() override { seen = FindObjectOfType<Recorder>(); }
};
QV_REGISTER_TYPE(Finder)

class SceneTest : public TestSupport::EngineTest {
protected:
    // A content folder of its own holding one scene or template file.
    std::filesystem::path WriteAsset(const std::string& relative, const std::string& text)
    {
        const std::filesystem::path root = saveDir() / "assets";
        std::filesystem::create_directories((root / relative).parent_path());
        // The stream is a temporary and closes at the end of this statement, so the text is on
        // disk before the caller loads it. The folders have to exist by then, since a stream
        // doesn't create them.
        std::ofstream(root / relative) << text;
        return root;
    }
};

// Asks for another load while its own scene is being torn down, which puts the request in the
// middle of a running load.
class LoadOnDestroy : public Component {
    QV_COMPONENT(LoadOnDestroy, Component, "Test.LoadOnDestroy")
public:
    std::string next;
    void OnDestroy() override { SceneManager::LoadScene(next); }
};
QV_REGISTER_TYPE(LoadOnDestroy)

// A node nested `depth` objects deep.
std::string NestedNode(int depth)
{
    std::string text;
    // Opens all the levels, then closes them, without recursion: depth 2 gives an N whose children
    // list holds a second N with an empty list.
    for (int i = 0; i < depth; ++i) {
        text += R"({ "name": "N", "children": [ )";
    }
    for (int i = 0; i < depth; ++i) {
        text += " ] }";
    }
    return text;
}

TEST_F(SceneTest, SingleLoadReplacesTheSceneAndKeepsPersistentObjects)
{
    SceneManager::LoadScene("SceneA");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "SceneA");
    GameObject* keep = GameObject::Create("Keep");
    keep->AddComponent<Recorder>()->label = "K";
    MarkPersistent(keep);
    // Lets Keep run its Start now, so that the frame traced at the end shows a Start for B alone.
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
    // The persistent object is older than anything in SceneB, and its Recorder is the one found
    // first.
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
    // LoadScene has returned, so the Awake of First is over. The pointer is checked before its
    // label is read.
    ASSERT_NE(finder->seen, nullptr);
    EXPECT_EQ(finder->seen->label, "S");
}

TEST_F(SceneTest, MissingSceneIsLoggedAndNothingChanges)
{
    SceneManager::LoadScene("SceneA");
    SceneManager::LoadScene("NoSuchScene");
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "Scene 'NoSuchScene' couldn't be loaded"));
    // The failure has to come out before the teardown begins, otherwise SceneA would already be
    // gone.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "SceneA");
    EXPECT_NE(GameObject::Find("AObj"), nullptr);
}

TEST_F(SceneTest, ALoadAskedForDuringATeardownWaitsForThatLoad)
{
    SceneManager::LoadScene("SceneA");
    // Created while SceneA is active, so it is destroyed along with it. It isn't part of the
    // scene's file, so loading SceneA again below brings no second loader.
    GameObject::Create("Loader")->AddComponent<LoadOnDestroy>()->next = "SceneC";
    bool once = false;
    SceneManager::sceneUnloaded().Add([&once](Scene s) {
        if (s.name() == "SceneC" && !once) {
            once = true;
            SceneManager::LoadScene("SceneB");
        }
    });
    std::vector<std::string> loaded;
    SceneManager::sceneLoaded().Add([&loaded](Scene s, LoadSceneMode) { loaded.push_back(s.name()); });

    SceneManager::LoadScene("SceneB"); // tears A down: the loader asks for C, which comes after B
    // Both loads are over when the single outer call returns: the waiting request runs inside it,
    // after SceneB is complete.
    EXPECT_THAT(loaded, ElementsAre("SceneB", "SceneC"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "SceneC");
    SceneManager::LoadScene("SceneA"); // tears C down: the handler asks for B, which comes after A
    EXPECT_THAT(loaded, ElementsAre("SceneB", "SceneC", "SceneA", "SceneB"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "SceneB");
    EXPECT_NE(GameObject::Find("BObj"), nullptr);
    EXPECT_EQ(GameObject::Find("AObj"), nullptr);
}

TEST_F(SceneTest, ALoadCompletesBeforeTheNewSceneStarts)
{
    AsyncOperationPtr op = SceneManager::LoadSceneAsync("SceneB");
    op->OnCompleted([](AsyncOperation&) { Trace().push_back("completed"); });
    Trace().clear();
    Frames(5);
    const auto& t = Trace();
    // Guards the begin() + 4 below. Later entries belong to the following frames and aren't
    // compared.
    ASSERT_GE(t.size(), 4u);
    EXPECT_THAT(std::vector<std::string>(t.begin(), t.begin() + 4),
        ElementsAre("B:Awake", "B:OnEnable", "completed", "B:Start"));
}

TEST_F(SceneTest, ASceneWithAWrongTypedNodeIsNotLoaded)
{
    // Each node has one value of the wrong kind, such as a number as name or an object where a
    // list belongs. 1e300 is a number but far too large for an int, and the null active flag sits
    // in a child, so the check must go below the top level.
    const std::vector<std::string> nodes = {
        R"({ "name": 5 })",
        R"({ "name": "T", "tag": null })",
        R"({ "name": "L", "layer": "x" })",
        R"({ "name": "L", "layer": 1e300 })",
        R"({ "name": "A", "active": "yes" })",
        R"({ "name": "P", "children": [ { "name": "C", "active": null } ] })",
        R"({ "name": "K", "children": { } })",
        R"({ "name": "K", "components": [ 3 ] })",
        R"({ "name": "K", "components": [ { "type": "Test.Recorder", "enabled": 1 } ] })",
    };
    GameObject::Create("Kept");
    for (const std::string& node : nodes) {
        SCOPED_TRACE(node);
        // Each node logs the same message, so an earlier one would satisfy the check if it stayed
        // in the log.
        log.Clear();
        UseAssets(WriteAsset("Scenes/Broken.scene", R"({ "name": "Broken", "objects": [ )" + node + " ] }"));
        SceneManager::LoadScene("Broken");
        EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "Scene 'Broken' couldn't be loaded"));
        // Kept isn't persistent, so it would be gone if the faulty scene had replaced the current
        // one.
        EXPECT_NE(GameObject::Find("Kept"), nullptr);
    }
    // A template with the same fault is refused alike.
    UseAssets(WriteAsset("Broken.prefab", nodes.front()));
    EXPECT_EQ(Resources::LoadTemplate("Broken"), nullptr);
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "Template 'Broken' cannot be built"));
}

TEST_F(SceneTest, NestingIsBoundedInTheReaderAndTheBuilder)
{
    // Text this deep must end in an error and not in a stack overflow, for scenes as well as
    // templates.
    UseAssets(WriteAsset("Scenes/Deep.scene", R"({ "name": "Deep", "objects": [ )" + NestedNode(20000) + " ] }"));
    SceneManager::LoadScene("Deep");
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "Scene 'Deep' couldn't be loaded"));
    UseAssets(WriteAsset("Deep.prefab", NestedNode(20000)));
    EXPECT_EQ(Resources::LoadTemplate("Deep"), nullptr);

    // A hierarchy well inside the bound loads; one built in code past it is refused.
    UseAssets(WriteAsset("Scenes/Fine.scene", R"({ "name": "Fine", "objects": [ )" + NestedNode(200) + " ] }"));
    SceneManager::LoadScene("Fine");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Fine");
    Json deep = Json::object();
    // Building the value in code goes round the text reader, so the limit in CheckScene is tested
    // by itself. Depth 200 passed above, and 300 wraps around an empty object must fail.
    for (int i = 0; i < 300; ++i) {
        deep = Json{{"name", "N"}, {"children", Json::array({deep})}};
    }
    std::string error;
    EXPECT_FALSE(Serializer::CheckScene(Json{{"objects", Json::array({deep})}}, error));
    EXPECT_THAT(error, testing::HasSubstr("nested deeper"));
}

} // namespace
