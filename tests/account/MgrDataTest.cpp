/*
 * Drives a save store through its whole cycle: a record registered under a key starts from a local
 * file, a server copy or a create function, is marked dirty, and is written by a later pass as
 * base64 text behind a "$". Record is the payload, and the fixture plants and reads the files
 * around the store. Two numbers in the stored envelope carry most of the checks: saveTick rises
 * with SetDirty and decides which copy is newer, and commitTick shows whether a commit is still
 * due. Frames runs the write pass, while the file helpers wait for the writer before they touch
 * the disk.
 */
#include "account/MgrData.h"

#include "engine/Application.h"
#include "framework/config/ConnectUtil.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace Engine;
using Game::MgrData;

namespace {

// The defaults differ from what Register creates (coin 0 against 7), so a test can tell a
// default-built record from one made by the create function.
struct Record {
    int coin = 0;
    std::string name;
    // An absent list is written as [], the same text as an empty one, so the difference is lost
    // once the record is saved. A file without the field still loads.
    std::optional<std::vector<int>> ids;
    QV_JSON(Record, coin, name, ids)
};

class MgrDataTest : public TestSupport::EngineTest {
protected:
    MgrData& data() { return *MgrData::getInstance(); }
    std::filesystem::path File(const std::string& key) const { return saveDir() / key; }

    // Raw file access waits for the save writer, so the disk holds what was handed over.
    std::string ReadRaw(const std::string& key) const
    {
        MgrData::WaitForWrites();
        // A file that is not there leaves the stream failed and the result empty, so a missing
        // file and an empty one look alike here.
        std::ifstream in(File(key), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string ReadJson(const std::string& key) const
    {
        // Only the leading "$" is checked and cut off; the rest must be base64. The decoded text
        // is not parsed, so it need not be JSON.
        const std::string raw = ReadRaw(key);
        EXPECT_TRUE(raw.starts_with("$")) << raw;
        return Game::ConnectUtil::base64decode(std::string_view(raw).substr(1));
    }
    void WriteRaw(const std::string& key, const std::string& text) const
    {
        // A write still queued could otherwise land after this one and replace the planted text.
        MgrData::WaitForWrites();
        std::filesystem::create_directories(File(key).parent_path());
        // The temporary stream is flushed and closed at the end of the statement, so the text is
        // complete before a test registers the key.
        std::ofstream(File(key), std::ios::binary) << text;
    }
    void WriteEncoded(const std::string& key, const std::string& json) const
    {
        WriteRaw(key, "$" + Game::ConnectUtil::base64encode(json));
    }
    // The coin of 7 and the name "fresh" mark a record that came from the create function. A test
    // that reads 7 back knows that neither a file nor a server copy was used.
    Record* Register(const std::string& key, int coin = 7)
    {
        return data().RegisterSaveData<Record>(key, [coin] { return Record{coin, "fresh", std::nullopt}; });
    }
    int Writes(const std::string& key) const
    {
        // Counts hand-overs through the log, not files on disk. The word after the key keeps a
        // longer key with the same beginning from being counted.
        return log.Count("SaveData " + Application::persistentDataPath() + "/" + key + " json");
    }
};

TEST_F(MgrDataTest, FreshKeyIsWrittenOnceInTheNextFrameAfterItsFirstSetDirty)
{
    int anyDirty = 0;
    data().dirtyListener.Add([&] { ++anyDirty; });
    Record* root = Register("data/root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->coin, 7);
    // Registering alone marks nothing dirty: two frames pass without a file, and even the data
    // folder is not created.
    Frames(2);
    EXPECT_FALSE(std::filesystem::exists(File("data/root")));
    EXPECT_FALSE(std::filesystem::exists(saveDir() / "data"));

    root->coin = 50;
    data().SetDirty("data/root");
    data().SetDirty("data/root");
    data().SetDirty("data/root");
    // A key that is not registered raises no dirty event, so the count below stays at 3 after four
    // calls, and no file appears for it.
    data().SetDirty("data/unregistered");
    EXPECT_EQ(anyDirty, 3);
    Frames(1);
    EXPECT_EQ(Writes("data/root"), 1);
    // The three SetDirty calls raised saveTick from 0 to 3 but were merged into one write. The
    // coin of 50 was set through the registered pointer, so the pass writes the record as it
    // stands then.
    EXPECT_EQ(ReadJson("data/root"),
        R"({"saveObj":{"coin":50,"name":"fresh","ids":[]},"saveTick":3,"commitTick":0,"dataVersion":3})");
    EXPECT_FALSE(std::filesystem::exists(File("data/unregistered")));
    EXPECT_FALSE(std::filesystem::exists(File("data/root.tmp")));
    Frames(3);
    EXPECT_EQ(Writes("data/root"), 1);
    // Writing to disk does not count as a commit: saveTick is 3 and commitTick still 0.
    EXPECT_TRUE(data().autoSaveDataMap()[0]->saveData->IsNeedCommit());
}

TEST_F(MgrDataTest, LocalFilesAsTheyAreFound)
{
    struct Case {
        std::string what;
        std::string stored; // raw file text; empty means no file
        int coin;           // the record the key starts from (7 = fresh)
        bool keptAside;
    };
    const std::string v3 = R"({"saveObj":{"coin":12,"name":"Zo\u00eb"},"saveTick":4,"commitTick":2,"dataVersion":3})";
    // The cut at 30 characters ends just after the opening quote of the name, so the base64 is
    // sound but the JSON inside is not. 2147483648 is one more than an int holds; it must be
    // refused, not wrapped. The order of the rows matters, because later checks name case1, case3,
    // case4 and case5 by index.
    const std::vector<Case> table = {
        {"no file", "", 7, false},
        {"encoded", "$" + Game::ConnectUtil::base64encode(v3), 12, false},
        {"plain JSON", v3, 12, false},
        {"older version", R"({"saveObj":{"coin":12},"saveTick":4,"commitTick":2,"dataVersion":2})", 7, true},
        {"no version", R"({"saveObj":{"coin":12},"saveTick":4})", 7, true},
        {"truncated", "$" + Game::ConnectUtil::base64encode(v3.substr(0, 30)), 7, true},
        {"not an object", "$" + Game::ConnectUtil::base64encode("[1,2]"), 7, true},
        {"wrong field type", R"({"saveObj":{"coin":"many"},"saveTick":4,"dataVersion":3})", 7, true},
        {"record null", R"({"saveObj":null,"saveTick":4,"dataVersion":3})", 7, true},
        {"record a text", R"({"saveObj":"coin","saveTick":4,"dataVersion":3})", 7, true},
        {"record a list", R"({"saveObj":[12],"saveTick":4,"dataVersion":3})", 7, true},
        {"coin past int", R"({"saveObj":{"coin":2147483648},"saveTick":4,"dataVersion":3})", 7, true},
        {"coin 1e10", R"({"saveObj":{"coin":1e10},"saveTick":4,"dataVersion":3})", 7, true},
        {"tick 1e300", R"({"saveObj":{"coin":12},"saveTick":1e300,"dataVersion":3})", 7, true},
    };
    for (size_t i = 0; i < table.size(); ++i) {
        const Case& c = table[i];
        const std::string key = "data/case" + std::to_string(i);
        // No file at all and an empty file are different cases; the empty one is checked after the
        // loop.
        if (!c.stored.empty()) {
            WriteRaw(key, c.stored);
        }
        const Record* record = Register(key);
        ASSERT_NE(record, nullptr) << c.what;
        EXPECT_EQ(record->coin, c.coin) << c.what;
        EXPECT_EQ(std::filesystem::exists(File(key + ".bad")), c.keptAside) << c.what;
        if (c.keptAside) {
            // The copy kept aside holds the bytes as found, "$" and base64 included, not a decoded
            // or repaired form.
            EXPECT_EQ(ReadRaw(key + ".bad"), c.stored) << c.what;
            const bool otherVersion = c.what == "older version" || c.what == "no version";
            EXPECT_TRUE(log.ContainsAt(LogLevel::Error,
                "data " + key + (otherVersion ? " of another data version" : " unreadable") + ", kept as"))
                << c.what;
        }
    }
    // The envelopes of another data version are not lost in silence either: an older build's file
    // is kept aside before the next write replaces it.
    EXPECT_TRUE(log.ContainsAt(LogLevel::Warning, "data data/case3 file of data version 2 ignored"));
    EXPECT_TRUE(log.ContainsAt(LogLevel::Warning, "data data/case4 file of data version 0 ignored"));
    EXPECT_EQ(Register("data/case1") != nullptr, true); // a second registration is refused with an error
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "RegisterSaveData data/case1 already registered"));
    // Rows with an unusable file are registered too, starting fresh, while the refused second
    // registration of case1 added no entry.
    EXPECT_EQ(data().autoSaveDataMap().size(), table.size());

    // An empty file reads as missing and there is nothing to keep.
    WriteRaw("data/empty", "");
    EXPECT_EQ(Register("data/empty")->coin, 7);
    EXPECT_FALSE(std::filesystem::exists(File("data/empty.bad")));

    // A second unreadable copy does not replace the first one kept aside.
    WriteRaw("data/case5", "$garbage");
    // The pass writes the record over the garbage without keeping that text aside. The truncated
    // text from the table already holds the name .bad, so the next unreadable text goes to .bad1.
    data().SetDirty("data/case5");
    Frames(1);
    WriteRaw("data/case5", "{broken");
    // The key is already registered, so the envelope type is loaded directly. This shows that the
    // load itself sets the unreadable file aside, not just the registration.
    EXPECT_FALSE(MgrData::LoadData<MgrData::SaveDataImpl<Record>>("data/case5").has_value());
    EXPECT_EQ(ReadRaw("data/case5.bad1"), "{broken");
}

TEST_F(MgrDataTest, ServerCopiesAtRegistration)
{
    // Builds the envelope by hand so that tick and version can be chosen freely. commitTick stays
    // 0, as it plays no part in which copy wins.
    const auto envelope = [](int coin, int tick, int version) {
        return R"({"saveObj":{"coin":)" + std::to_string(coin) + R"(},"saveTick":)" + std::to_string(tick) +
            R"(,"commitTick":0,"dataVersion":)" + std::to_string(version) + "}";
    };
    struct Case {
        std::string what;
        std::string local; // envelope JSON, or empty for none
        std::string copy;
        int coin;
        bool quits;
    };
    // Ticks are compared only between usable copies: 6 beats 5, 5 against 5 keeps the local
    // record, and 9 loses when its version is 2. A copy that cannot be read asks the application
    // to quit, and the record then falls back to the local coin 1 or the fresh 7.
    const std::vector<Case> table = {
        {"equal ticks keep the local record", envelope(1, 5, 3), envelope(2, 5, 3), 1, false},
        {"a higher tick wins", envelope(1, 5, 3), envelope(2, 6, 3), 2, false},
        {"another version counts as absent", envelope(1, 5, 3), envelope(2, 9, 2), 1, false},
        {"no local record", "", envelope(2, 1, 3), 2, false},
        {"unparseable copy", envelope(1, 5, 3), "{not json", 1, true},
        {"unparseable copy, nothing local", "", "{not json", 7, true},
        {"a copy whose coin does not fit", envelope(1, 5, 3), R"({"saveObj":{"coin":1e10},"saveTick":9,"dataVersion":3})", 1, true},
        {"a copy without a record", envelope(1, 5, 3), R"({"saveObj":null,"saveTick":9,"dataVersion":3})", 1, true},
    };
    for (size_t i = 0; i < table.size(); ++i) {
        const Case& c = table[i];
        const std::string key = "data/server" + std::to_string(i);
        if (!c.local.empty()) {
            WriteEncoded(key, c.local);
        }
        MgrData::SetOutDataSource(key, c.copy);
        // A waiting server copy counts as existing data even when there is no local file.
        EXPECT_TRUE(MgrData::IsDataExist(key)) << c.what;
        const Record* record = Register(key);
        ASSERT_NE(record, nullptr) << c.what;
        EXPECT_EQ(record->coin, c.coin) << c.what;
        EXPECT_EQ(Application::quitRequested(), c.quits) << c.what;
        // Registration uses up the copy without writing it out. In the row with no local record
        // the coin is 2, taken from the copy, yet the key has no data of its own until something
        // marks it dirty.
        EXPECT_EQ(MgrData::IsDataExist(key), !c.local.empty()) << c.what; // the copy was consumed
        // A quit request must not carry over, or a later row that expects one would pass on the
        // flag of the row before. The save path is set again after the reset so that keys still
        // resolve to this test's folder.
        Application::Reset();
        Application::SetPersistentDataPath(saveDir().string());
    }
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "RegisterSaveData out source data failed"));
}

TEST_F(MgrDataTest, ServerCopyAfterRegistrationNeverReplacesTheRecord)
{
    Record* record = Register("data/chapter");
    // Brings the registered record to saveTick 3, the number the copies below are measured
    // against.
    for (int i = 0; i < 3; ++i) {
        data().SetDirty("data/chapter");
    }
    const std::string same = R"({"saveObj":{"coin":99},"saveTick":3,"commitTick":0,"dataVersion":3})";
    MgrData::SetOutDataSource("data/chapter", same);
    EXPECT_FALSE(Application::quitRequested());
    // Unlike a broken copy at registration, one that arrives afterwards does not ask for a quit.
    MgrData::SetOutDataSource("data/chapter", "{broken");
    EXPECT_FALSE(Application::quitRequested());

    const std::string newer = R"({"saveObj":{"coin":99},"saveTick":4,"commitTick":0,"dataVersion":3})";
    MgrData::SetOutDataSource("data/chapter", newer);
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "find data " + newer + " need replace"));
    EXPECT_TRUE(Application::quitRequested());
    // The live record is left alone even though tick 4 beats 3. Callers hold a pointer to it, so
    // the newer copy leads to an error and a quit request instead of a swap.
    EXPECT_EQ(record->coin, 7);

    // A copy for a key nobody registers stays in memory and never becomes a path.
    MgrData::SetOutDataSource("../../outside", newer);
    EXPECT_TRUE(MgrData::IsDataExist("../../outside"));
    Frames(2);
    EXPECT_FALSE(std::filesystem::exists(saveDir().parent_path().parent_path() / "outside"));
}

TEST_F(MgrDataTest, CreateFunctionReturningNothingRegistersNothing)
{
    // The create function may return an optional as well as a plain record. An empty optional
    // gives a null pointer and leaves no entry behind.
    Record* probe = data().RegisterSaveData<Record>("data/equip3", [] { return std::optional<Record>(); });
    EXPECT_EQ(probe, nullptr);
    EXPECT_TRUE(data().autoSaveDataMap().empty());
    EXPECT_EQ(data().AddSaveDataChangeListener("data/equip3", [] {}), 0u); // dropped: not registered
    data().SetDirty("data/equip3");
    Frames(1);
    EXPECT_FALSE(std::filesystem::exists(File("data/equip3")));
    // The failed attempt does not block the key: the same key registers once a record is supplied.
    EXPECT_NE(data().RegisterSaveData<Record>("data/equip3", [] { return std::optional<Record>(Record{}); }), nullptr);
}

TEST_F(MgrDataTest, ListenersDuringTheWritePassAndGroups)
{
    Register("data/a");
    Register("data/b");
    Register("data/equip0");
    Register("data/equip1");
    std::vector<std::string> events;
    // Lets b mark a only once; otherwise the two listeners would mark each other in every frame
    // without end.
    bool dirtyEarlierOnce = true;
    data().AddSaveDataChangeListener("data/a", [&] {
        events.push_back("a");
        data().SetDirty("data/b"); // later in registration order: same pass
    });
    data().AddSaveDataChangeListener("data/b", [&] {
        events.push_back("b");
        if (dirtyEarlierOnce) {
            dirtyEarlierOnce = false;
            data().SetDirty("data/a"); // earlier: next frame
        }
    });
    data().GroupDataChangeListener("data/equip0", "EquipData");
    data().GroupDataChangeListener("data/equip1", "EquipData");
    // Joining the same group twice must not make its listener run twice for one pass.
    data().GroupDataChangeListener("data/equip1", "EquipData");
    const auto groupId = data().AddGroupChangeListener("EquipData", [&] {
        // Handed over to the writer, so every read sees them.
        EXPECT_TRUE(MgrData::IsDataExist("data/equip0"));
        EXPECT_TRUE(MgrData::IsDataExist("data/equip1"));
        events.push_back("EquipData");
    });

    // Entries are visited in registration order: a is written and marks b, b is written in the
    // same pass and marks a, which has already gone by and waits a frame. The group listener runs
    // once, after both of its members are handed over, although both were dirty.
    data().SetDirty("data/a");
    data().SetDirty("data/equip1");
    data().SetDirty("data/equip0");
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b", "EquipData"}));
    events.clear();
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b"}));
    // One write in each of the two frames, both caused by the listener of a.
    EXPECT_EQ(Writes("data/b"), 2);

    events.clear();
    // Takes away the two links in turn: first equip0 leaves the group while the listener stays,
    // then the listener goes while equip1 is still a member. Neither write may reach the listener.
    data().UngroupDataChangeListener("data/equip0", "EquipData");
    data().SetDirty("data/equip0");
    Frames(1);
    data().RemoveGroupChangeListener("EquipData", groupId);
    data().SetDirty("data/equip1");
    Frames(1);
    EXPECT_TRUE(events.empty());

    // A group listener that adds groups (moving the list) and then fails is reported by name.
    data().GroupDataChangeListener("data/a", "Grows");
    data().AddGroupChangeListener("Grows", [&] {
        for (int i = 0; i < 64; ++i) {
            data().AddGroupChangeListener("Added" + std::to_string(i), [] {});
        }
        // The exception must not leave the write pass: the frame finishes and the failure ends up
        // in the log.
        throw std::runtime_error("boom");
    });
    data().SetDirty("data/a");
    Frames(1);
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "Grows listener failed: boom"));
}

TEST_F(MgrDataTest, ASaveTickAtItsMaximumStaysThereAndStaysNewest)
{
    WriteEncoded("data/tick", R"({"saveObj":{"coin":3},"saveTick":2147483647,"commitTick":0,"dataVersion":3})");
    MgrData::SetOutDataSource("data/tick", R"({"saveObj":{"coin":9},"saveTick":2147483647,"commitTick":0,"dataVersion":3})");
    Record* record = Register("data/tick");
    EXPECT_EQ(record->coin, 3); // an equal tick keeps the local record
    data().SetDirty("data/tick");
    // 2147483647 is the largest int, so one more SetDirty must hold the tick there. Wrapping to a
    // negative number would make the local record look older than any server copy.
    EXPECT_EQ(data().autoSaveDataMap().front()->saveData->GetTick(), 2147483647);
    Frames(1);
    EXPECT_EQ(Engine::Json::parse(ReadJson("data/tick"))["saveTick"], 2147483647);
    // The held tick still equals that of the copy, so the copy is not newer and no quit is asked
    // for.
    MgrData::SetOutDataSource("data/tick", R"({"saveObj":{"coin":9},"saveTick":2147483647,"commitTick":0,"dataVersion":3})");
    EXPECT_FALSE(Application::quitRequested());
}

TEST_F(MgrDataTest, PendingChangesAreWrittenAtPauseAndQuit)
{
    Register("data/dailysign");
    Register("data/dailygift");
    Frames(1);
    data().SetDirty("data/dailysign");
    // No frame runs between the mark and the pause, so the pause itself has to hand the record
    // over and wait for it. The check below looks at the disk without waiting.
    Runtime::SendApplicationPause(true);
    // Waited for: on the disk itself.
    EXPECT_TRUE(std::filesystem::exists(File("data/dailysign")));
    Runtime::SendApplicationPause(false);
    data().SetDirty("data/dailygift");
    Runtime::SendApplicationQuit();
    EXPECT_TRUE(std::filesystem::exists(File("data/dailygift")));
    // The quit writes just what is still dirty; dailysign was written at the pause and is not
    // written again.
    EXPECT_EQ(Writes("data/dailysign"), 1);
    EXPECT_TRUE(MgrData::IsApplicationQuit());
}

TEST_F(MgrDataTest, CommitTickRewritesWithoutRaisingDirty)
{
    Register("data/shop");
    data().SetDirty("data/shop");
    data().SetDirty("data/shop");
    Frames(1);
    int anyDirty = 0;
    int written = 0;
    data().dirtyListener.Add([&] { ++anyDirty; });
    const auto id = data().AddSaveDataChangeListener("data/shop", [&] { ++written; });
    // The two SetDirty calls left saveTick at 2, so a commitTick of 2 means that everything is
    // committed. The envelope is written again and the key's change listener runs, but saveTick
    // stays 2 and dirtyListener is silent; the unregistered key is ignored.
    data().SetCommitTick("data/shop", 2);
    data().SetCommitTick("data/nothing", 2);
    Frames(1);
    EXPECT_EQ(anyDirty, 0);
    EXPECT_EQ(written, 1);
    EXPECT_EQ(ReadJson("data/shop"), R"({"saveObj":{"coin":7,"name":"fresh","ids":[]},"saveTick":2,"commitTick":2,"dataVersion":3})");
    EXPECT_FALSE(data().autoSaveDataMap()[0]->saveData->IsNeedCommit());
    data().RemoveSaveDataChangeListener("data/shop", id);
    data().SetDirty("data/shop");
    Frames(1);
    EXPECT_EQ(written, 1);
}

TEST_F(MgrDataTest, PlainRecordsAndTextOutsideAscii)
{
    const std::string name = "Zo\xC3\xAB \xE5\x8B\x87\xE8\x80\x85 \xF0\x9F\x9B\xA1";
    // SaveData stores the record by itself, without the envelope, so there is no tick or version
    // in the file.
    MgrData::SaveData(Record{3, name, std::vector<int>{}}, "data/account");
    MgrData::SaveData(Record{4, "top", std::nullopt}, "chapterPause");
    const std::optional<Record> account = MgrData::LoadData<Record>("data/account");
    ASSERT_TRUE(account.has_value());
    EXPECT_EQ(account->name, name);
    ASSERT_TRUE(account->ids.has_value()); // empty, not absent
    EXPECT_TRUE(account->ids->empty());
    EXPECT_EQ(ReadJson("data/account"), "{\"coin\":3,\"name\":\"" + name + "\",\"ids\":[]}");
    EXPECT_FALSE(log.Contains(name)); // plain records may hold credentials: their text is not logged
    EXPECT_TRUE(MgrData::IsDataExist("chapterPause"));

    // Replaces the stored text with plain JSON, without "$" or base64. Loading still works,
    // because both forms are accepted.
    MgrData::DecryptDataFile("chapterPause");
    EXPECT_EQ(ReadRaw("chapterPause"), R"({"coin":4,"name":"top","ids":[]})");
    EXPECT_EQ(MgrData::LoadData<Record>("chapterPause")->coin, 4);
    MgrData::DelData("chapterPause");
    EXPECT_FALSE(MgrData::IsDataExist("chapterPause"));
    EXPECT_FALSE(MgrData::LoadData<Record>("chapterPause").has_value());

    // A quote gets a backslash and a backslash is doubled, so the pair \" becomes \\\". No quotes
    // are put around the result.
    EXPECT_EQ(MgrData::JsonStringToString(R"({"a":"x\"y\\z"})"), R"({\"a\":\"x\\\"y\\\\z\"})");

    // Keys are relative paths inside the save folder.
    for (const std::string bad : {"../escape", "/abs", "data/../x", "data//x", "data/", "a\\b", ""}) {
        // The refusal goes by the form of the key, not by where it leads: "data/../x" would stay
        // inside the save folder and is refused all the same.
        MgrData::SaveData(Record{}, bad);
        EXPECT_FALSE(MgrData::IsDataExist(bad)) << bad;
        EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "save key refused: " + bad)) << bad;
    }
    EXPECT_FALSE(std::filesystem::exists(saveDir().parent_path() / "escape"));
}

// Records marked for the write pass: a mark again replaces the writer, a read writes the record at
// once, a delete drops the mark, a deleted key marked again is written, and a writer that marks
// its key again is written at the following pass, once.
TEST_F(MgrDataTest, RecordsMarkedForTheWritePass)
{
    // Makes a writer that appends its value to the output. The text is produced when the record is
    // written, not when it is marked.
    const auto text = [](const char* value) { return [value](std::string& out) { out += value; }; };
    MgrData::SaveDataAtWritePass("data/a", text("a1"));
    MgrData::SaveDataAtWritePass("data/b", text("b1"));
    MgrData::SaveDataAtWritePass("data/a", text("a2"));
    // No frame has run since the marks, yet a marked record already counts as existing.
    EXPECT_TRUE(MgrData::IsDataExist("data/a"));
    EXPECT_EQ(ReadJson("data/a"), "a2");
    MgrData::SaveDataAtWritePass("data/a", text("a3"));
    MgrData::DelData("data/b");
    MgrData::SaveDirtyNow();
    EXPECT_EQ(ReadJson("data/a"), "a3");
    EXPECT_FALSE(std::filesystem::exists(File("data/b")));

    MgrData::SaveDataAtWritePass("data/b", text("b2"));
    MgrData::SaveDataAtWritePass("data/c", [&text](std::string& out) {
        out += "c1";
        // The pass is writing c at this moment, so the new mark must outlive it and wait for the
        // following one. The second writer marks nothing, which ends the chain, and reading twice
        // below shows that c2 stays.
        MgrData::SaveDataAtWritePass("data/c", text("c2"));
    });
    MgrData::SaveDirtyNow();
    EXPECT_EQ(ReadJson("data/b"), "b2");
    // The wait for the writer runs the next pass, which writes the writer's own mark.
    EXPECT_EQ(ReadJson("data/c"), "c2");
    EXPECT_EQ(ReadJson("data/c"), "c2");
}

} // namespace

