// Save texts are built on the save arena: the text, and the file on the disk, must stay byte for
// byte what dumping the record's Engine::Json gave.
#include "account/MgrData.h"
#include "account/SaveText.h"

#include "engine/Application.h"
#include "framework/config/ConnectUtil.h"
#include "progression/MgrChapter.h"
#include "support/EngineTest.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using Game::MgrData;

namespace {

// Below is negative, so that an enum value with a sign is written too.
enum class Kind { First = 1, Below = -3 };

struct Inner {
    std::string name;
    std::vector<int> ids;
    glm::vec3 at{0.0f};
    QV_JSON(Inner, name, ids, at)
};

// Holds one field for each kind of value the writer has to handle. A field is written only if it
// is named in QV_JSON, so a new kind needs both the field and its name there.
struct Every {
    int i = 0;
    unsigned u = 0;
    int64_t big = 0;
    uint8_t small = 0;
    bool flag = false;
    float f = 0.0f;
    double d = 0.0;
    Kind kind = Kind::First;
    std::string text;
    std::optional<int> maybe;
    std::optional<std::vector<int>> list;
    std::optional<Inner> inner;
    std::vector<Inner> inners;
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<std::vector<float>> grid;
    QV_JSON(Every, i, u, big, small, flag, f, d, kind, text, maybe, list, inner, inners, turn, grid)
};
std::string OnArena(const Every& e)
{
    // Starts with five characters to show that Append adds to the text and does not replace it.
    // They are cut off again before the comparison.
    std::string out = "kept ";
    Game::SaveText::Append(out, e);
    return out.substr(5);
}

TEST(SaveTextTest, ArenaTextIsTheJsonValuesDump)
{
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const std::vector<std::pair<const char*, std::function<void(Every&)>>> cases = {
        {"defaults", [](Every&) {}},
        {"integer limits", [](Every& e) {
             e.i = std::numeric_limits<int>::min();
             e.u = std::numeric_limits<unsigned>::max();
             e.big = std::numeric_limits<int64_t>::min();
             // uint8_t is a character type in C++, so this shows that it comes out as the number
             // 255.
             e.small = 255;
             e.flag = true;
             e.kind = Kind::Below;
         }},
        {"numbers", [](Every& e) {
             // Widened to double, 0.1f is 0.10000000149011612, so the texts differ if one side
             // writes floats at another width.
             e.f = 0.1f;
             e.d = 1e300;
             e.turn = glm::quat(0.5f, -0.0f, 3.0f, 1e-45f);
             e.grid = {{}, {1.5f, -2.0f, 123456789.0f}};
         }},
        {"not finite", [kNan, kInf](Every& e) {
             // JSON has no form for NaN or infinity. Whatever the dump writes in their place, the
             // arena text must match it.
             e.f = kNan;
             e.d = -kInf;
             e.grid = {{kInf}};
         }},
        {"strings to escape", [](Every& e) {
             e.text = "quote \" backslash \\ line\n tab\t \x01 del \x7f";
             // The first name holds a valid two-byte UTF-8 character; the second holds bytes that
             // UTF-8 never allows. Both must come out as the dump gives them.
             e.inners = {{"h\xc3\xa9llo", {1}, {}}, {"broken \xff\xfe utf-8", {}, {}}};
         }},
        {"optionals present", [](Every& e) {
             // Present but zero, and below it present but empty: neither may be written like a
             // missing optional.
             e.maybe = 0;
             e.list.emplace();
             e.inner = Inner{"", {-1, 2}, {1.0f, 2.5f, -3.0f}};
         }},
        {"lists", [](Every& e) {
             e.list = std::vector<int>{7, 8};
             e.inners = {{"a", {}, {}}, {"b", {3, 4}, {0.25f, 0.0f, 0.0f}}};
         }},
    };
    for (const auto& [name, make] : cases) {
        Every e;
        make(e);
        EXPECT_EQ(OnArena(e), MgrData::JsonToText(Engine::Json(e))) << name;
    }
}

// Reads in binary, so no line ending is changed. A missing file gives empty text, which can never
// equal an encoded one because that starts with "$".
std::string FileBytes(const std::string& key)
{
    std::ifstream in(Engine::Application::persistentDataPath() + "/" + key, std::ios::binary);
    std::ostringstream raw;
    raw << in.rdbuf();
    return raw.str();
}

std::string Encoded(const std::string& text) { return "$" + Game::ConnectUtil::base64encode(text); }

template <class T>
void ExpectSnapshotWrittenAsBefore(const std::optional<T>& record, const std::string& key)
{
    ASSERT_TRUE(record.has_value()) << key;
    const std::string before = MgrData::JsonToText(Engine::Json(*record));
    std::string arena;
    Game::SaveText::Append(arena, *record);
    EXPECT_EQ(arena, before) << key;
    // Written under "check/", which leaves the record's own file as it was for the boot that
    // follows.
    MgrData::SaveData(*record, "check/" + key);
    // Writing happens on another thread, so the file can be compared only after this wait.
    MgrData::WaitForWrites();
    EXPECT_EQ(FileBytes("check/" + key), Encoded(before)) << key;
}

// Every key the game registers, booted on a fresh save or on a saved game: the text and the file.
class SaveTextBootTest : public TestSupport::EngineTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SaveTextBootTest, EveryKeyIsWrittenAsBefore)
{
    const std::string fixture = GetParam();
    if (!fixture.empty()) {
        TestSupport::CopyFixtureSave(fixture, saveDir());
    }
    // The pause records are plain records, loaded here from the copied save before the game boots.
    if (fixture == "InterruptedRun") {
        using Chapter = Game::MgrChapter;
        ExpectSnapshotWrittenAsBefore(MgrData::LoadData<Chapter::ChapterPauseData>(Chapter::ChapterPauseTag),
            Chapter::ChapterPauseTag);
        ExpectSnapshotWrittenAsBefore(MgrData::LoadData<Chapter::ChapterPauseTinyData>(Chapter::ChapterPauseTinyTag),
            Chapter::ChapterPauseTinyTag);
        ExpectSnapshotWrittenAsBefore(
            MgrData::LoadData<Chapter::ChapterPauseSeedSelledData>(Chapter::ChapterPauseSeedSelledTag),
            Chapter::ChapterPauseSeedSelledTag);
    }
    UseAssets(TestSupport::DemoAssetsPath());
    const auto project = Engine::Resources::LoadText("ProjectSettings");
    Engine::Application::LoadSettings(project ? Engine::ParseJson(*project) : Engine::Json::object());
    Engine::SceneManager::LoadScene("Launch");
    Frames(240);

    MgrData* store = MgrData::getInstance();
    // Keeps the loops below from passing on an empty or nearly empty store.
    ASSERT_GE(store->autoSaveDataMap().size(), 5u);
    for (const auto& entry : store->autoSaveDataMap()) {
        std::string arena;
        entry->saveData->AppendJsonText(arena);
        EXPECT_EQ(arena, entry->saveData->ToJsonText()) << entry->savePath;
        // Marks every record, changed or not, so that the pause below writes them all.
        store->SetDirty(entry->savePath);
    }
    // The files are read straight after this without waiting for the writer, so the pause itself
    // must return with them on the disk.
    Engine::Runtime::SendApplicationPause(true);
    for (const auto& entry : store->autoSaveDataMap()) {
        EXPECT_EQ(FileBytes(entry->savePath), Encoded(entry->saveData->ToJsonText())) << entry->savePath;
    }
    Engine::Runtime::SendApplicationPause(false);
}

// The empty parameter stands for a fresh save. It needs a name of its own because a test name may
// not be empty.
INSTANTIATE_TEST_SUITE_P(Saves, SaveTextBootTest, ::testing::Values("", "PastTutorial", "InterruptedRun"),
    [](const auto& info) { return std::string(*info.param ? info.param : "FreshSave"); });

} // namespace
