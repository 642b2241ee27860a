#include "account/MgrData.h"
#include "account/MgrDataWriter.h"

#include "engine/Application.h"
#include "framework/config/ConnectUtil.h"
#include "support/EngineTest.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using Game::MgrData;
using Game::MgrDataWriter;

namespace {

struct Note {
    int n = 0;
    QV_JSON(Note, n)
};

class MgrDataWriterTest : public TestSupport::EngineTest {
protected:
    static constexpr int kHoldSeconds = 30;
    void TearDown() override
    {
        Release();
        MgrDataWriter::Instance().SetFlushHook({});
        EngineTest::TearDown();
    }

    std::string Full(const std::string& key) const { return Engine::Application::persistentDataPath() + "/" + key; }
    // The file as it is on the disk, decoded; empty when there is none.
    std::string OnDisk(const std::string& key) const
    {
        std::ifstream in(Full(key), std::ios::binary);
        std::ostringstream raw;
        raw << in.rdbuf();
        const std::string text = raw.str();
        return text.starts_with("$") ? Game::ConnectUtil::base64decode(std::string_view(text).substr(1)) : text;
    }

    // Holds the writer inside its first flush until Release.
    void HoldTheWriter()
    {
        MgrDataWriter::Instance().SetFlushHook([this](const std::string& full) { HeldFlush(full); });
    }
    // Blocks the writer until Release, for at most half a minute (so that a frame that waits on
    // it fails the test rather than hangs it).
    void HeldFlush(const std::string& full)
    {
        std::unique_lock<std::mutex> lock(_mutex);
        _flushed.push_back(full.substr(full.rfind('/') + 1));
        _holding = true;
        _cv.notify_all();
        _cv.wait_for(lock, std::chrono::seconds(kHoldSeconds), [this] { return !_hold; });
        _heldEnded = true;
    }
    bool HeldFlushEnded()
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        return _heldEnded;
    }
    void WaitUntilHeld()
    {
        std::unique_lock<std::mutex> lock(_mutex);
        _cv.wait(lock, [this] { return _holding; });
    }
    void Release()
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        _hold = false;
        _cv.notify_all();
    }
    std::vector<std::string> Flushed()
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        return _flushed;
    }

private:
    std::mutex _mutex;
    std::condition_variable _cv;
    bool _hold = true;
    bool _holding = false;
    bool _heldEnded = false;
    std::vector<std::string> _flushed;
};

TEST_F(MgrDataWriterTest, UnstartedWritesMergeKeepingTheNewestTextInFirstHandOverOrder)
{
    HoldTheWriter();
    MgrData::SaveData(Note{1}, "data/a");
    WaitUntilHeld(); // "a" = 1 is being written
    MgrData::SaveData(Note{1}, "data/b");
    MgrData::SaveData(Note{2}, "data/a");
    MgrData::SaveData(Note{1}, "data/c");
    MgrData::SaveData(Note{3}, "data/a");
    MgrData::DelData("data/b");
    MgrData::SaveData(Note{1}, "data/d");
    MgrData::SaveData(Note{2}, "data/b"); // written again after its delete

    // Reads see the newest text handed over, on disk or not.
    EXPECT_EQ(MgrData::LoadData<Note>("data/a")->n, 3);
    EXPECT_EQ(MgrData::LoadData<Note>("data/b")->n, 2);
    EXPECT_TRUE(MgrData::IsDataExist("data/d"));
    EXPECT_FALSE(std::filesystem::exists(Full("data/d")));
    MgrData::DelData("data/d");
    EXPECT_FALSE(MgrData::IsDataExist("data/d"));
    EXPECT_FALSE(MgrData::LoadData<Note>("data/d").has_value());

    Release();
    MgrData::WaitForWrites();
    // "a" once more with its newest text, in the place of its first hand-over after the one
    // that was running; "d" went before it ever reached the disk.
    EXPECT_EQ(Flushed(), (std::vector<std::string>{"a", "b", "a", "c"}));
    EXPECT_EQ(OnDisk("data/a"), "{\"n\":3}");
    EXPECT_EQ(OnDisk("data/b"), "{\"n\":2}");
    EXPECT_EQ(OnDisk("data/c"), "{\"n\":1}");
    EXPECT_FALSE(std::filesystem::exists(Full("data/d")));
    // Logged at hand-over, on the main thread, once per text.
    EXPECT_EQ(log.Count("SaveData " + Full("data/a")), 3);
}

TEST_F(MgrDataWriterTest, AFailedWriteIsLoggedAtTheNextPassAndRetried)
{
    Release();
    MgrData* store = MgrData::getInstance();
    static_cast<void>(store);
    // A file where the folder should be: the write cannot happen.
    std::ofstream(Full("blocked")) << "x";
    MgrData::SaveData(Note{5}, "blocked/note");
    MgrData::WaitForWrites();
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "SaveData blocked/note not written (folder)"));
    // Still the newest text for this process.
    EXPECT_EQ(MgrData::LoadData<Note>("blocked/note")->n, 5);

    std::filesystem::remove(Full("blocked"));
    // Each pass reports the last failure and hands the text over again, until it is written.
    for (int pass = 0; pass < 3 && OnDisk("blocked/note").empty(); ++pass) {
        Frames(1);
        MgrData::WaitForWrites();
    }
    EXPECT_EQ(OnDisk("blocked/note"), "{\"n\":5}");
    log.Clear();
    Frames(1);
    MgrData::WaitForWrites();
    EXPECT_FALSE(log.ContainsAt(Engine::LogLevel::Error, "not written"));
}

TEST_F(MgrDataWriterTest, NoBootFrameWaitsOnTheDiskAndPauseLeavesEveryKeyOnDisk)
{
    // The disk takes 30 ms a flush, and its first flush does not end until the boot is over: a
    // frame that waited on it could only end after the flush had.
    std::atomic<int> flushes{0};
    MgrDataWriter::Instance().SetFlushHook([&](const std::string& full) {
        if (flushes++ == 0) {
            HeldFlush(full);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    });
    MgrData::SaveData(Note{0}, "data/first");
    WaitUntilHeld();
    UseAssets(TestSupport::DemoAssetsPath());
    const auto project = Engine::Resources::LoadText("ProjectSettings");
    Engine::Application::LoadSettings(project ? Engine::ParseJson(*project) : Engine::Json::object());
    Engine::SceneManager::LoadScene("Launch");

    Frames(240);
    // Every frame of the boot ended while the first flush was still held.
    EXPECT_FALSE(HeldFlushEnded()) << "a frame waited on the disk";
    EXPECT_EQ(flushes.load(), 1) << "the writer went on";
    // The boot wrote its keys, its account and its commits meanwhile.
    EXPECT_GE(log.Count("SaveData "), 5);
    EXPECT_TRUE(Engine::SceneManager::GetActiveScene().name() != "Launch");
    Release();

    for (const auto& entry : MgrData::getInstance()->autoSaveDataMap()) {
        MgrData::getInstance()->SetDirty(entry->savePath);
    }
    Engine::Runtime::SendApplicationPause(true);
    for (const auto& entry : MgrData::getInstance()->autoSaveDataMap()) {
        EXPECT_EQ(OnDisk(entry->savePath), entry->saveData->ToJsonText()) << entry->savePath;
    }
    Engine::Runtime::SendApplicationPause(false);
}

TEST_F(MgrDataWriterTest, QuitWaitsForASlowDisk)
{
    Release();
    MgrDataWriter::Instance().SetFlushHook([](const std::string&) { std::this_thread::sleep_for(std::chrono::milliseconds(30)); });
    MgrData* store = MgrData::getInstance();
    std::vector<Note*> notes;
    for (int k = 0; k < 6; ++k) {
        notes.push_back(store->RegisterSaveData<Note>("data/note" + std::to_string(k), [] { return Note{}; }));
    }
    Frames(1);
    for (int k = 0; k < 6; ++k) {
        notes[static_cast<size_t>(k)]->n = k + 10;
        store->SetDirty("data/note" + std::to_string(k));
    }
    Engine::Runtime::SendApplicationQuit();
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(OnDisk("data/note" + std::to_string(k)),
            "{\"saveObj\":{\"n\":" + std::to_string(k + 10) + "},\"saveTick\":1,\"commitTick\":0,\"dataVersion\":3}");
    }
}

} // namespace
