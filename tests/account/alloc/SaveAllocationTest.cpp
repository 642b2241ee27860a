// Once warm, the periodic saves allocate nothing on the main thread: the dirty-record pass (the
// log's counters), a plain record saved at once (the run snapshot), their log lines and the
// hand-over to the writer. Counted through the alloc programs' operator new, on the main thread only
// (the writer's own thread is off the frame).
#include "account/MgrData.h"
#include "account/MgrLog.h"
#include "account/MgrServerCommit.h"
#include "alloc/CountingNew.h"
#include "engine/Engine.h"
#include "progression/MgrChapter.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

using Game::MgrData;

// No captured log here: a capture keeps every line, which allocates. A sink that only counts.
class SaveAllocationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _dir = std::filesystem::temp_directory_path() / ("qvsquad-save-alloc-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_dir);
        Engine::Runtime::Settings settings;
        settings.persistentDataPath = _dir;
        Engine::Runtime::Initialize(settings);
        _sink = Engine::Debug::AddSink([this](Engine::LogLevel, const std::string& line) {
            savedLines += line.starts_with("SaveData ") ? 1 : 0;
        });
    }
    void TearDown() override
    {
        Engine::Debug::RemoveSink(_sink);
        Engine::Runtime::Shutdown();
        MgrData::WaitForWrites();
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

    int savedLines = 0;

private:
    std::filesystem::path _dir;
    int _sink = 0;
};

TEST_F(SaveAllocationTest, WarmRecordPassAndSnapshotAllocateNothing)
{
    MgrData* store = MgrData::getInstance();
    auto* counters = store->RegisterSaveData<Game::MgrLog::DataLog>(
        Game::MgrLog::DataSaveTag, [] { return Game::MgrLog::DataLog{}; });
    ASSERT_NE(counters, nullptr);
    counters->counts.emplace();
    for (int k = 0; k < 6; ++k) {
        counters->counts->push_back({"ChapterStage_Start_1_" + std::to_string(k), k});
    }
    Game::MgrChapter::ChapterPauseTinyData tiny;
    tiny.playerHps = std::vector<int>(5, 100);
    const std::string tinyKey = Game::MgrChapter::ChapterPauseTinyTag;

    // Texts of one length each round, as the counters and health of a run mostly give.
    const auto round = [&](int n) {
        counters->counts->front().countValue = 10 + n;
        counters->enterChapterCount = n;
        store->SetDirty(Game::MgrLog::DataSaveTag);
        MgrData::SaveDirtyNow();
        tiny.heroDeadCount = n;
        (*tiny.playerHps)[2] = 100 + n;
        MgrData::SaveData(tiny, tinyKey);
    };
    for (int n = 0; n < 2; ++n) {
        round(n);
        MgrData::WaitForWrites();
    }
    for (int n = 2; n < 8; ++n) {
        const size_t before = g_mainAllocations.load();
        round(n);
        EXPECT_EQ(g_mainAllocations.load() - before, 0u) << "round " << n;
        MgrData::WaitForWrites();
    }
    EXPECT_EQ(savedLines, 16);
    EXPECT_EQ(MgrData::LoadData<Game::MgrChapter::ChapterPauseTinyData>(tinyKey)->heroDeadCount, 7);
    const auto onDisk = MgrData::LoadData<MgrData::SaveDataImpl<Game::MgrLog::DataLog>>(Game::MgrLog::DataSaveTag);
    ASSERT_TRUE(onDisk.has_value());
    EXPECT_EQ(onDisk->saveObj.enterChapterCount, 7);
    EXPECT_EQ(onDisk->saveObj.counts->front().countValue, 17);
}

// The commit queue's file is written at the write pass after each commit: once warm, that write
// allocates nothing (the commits themselves are not counted).
TEST_F(SaveAllocationTest, WarmCommitQueueWriteAllocatesNothing)
{
    MgrData* store = MgrData::getInstance();
    auto* counters = store->RegisterSaveData<Game::MgrLog::DataLog>(
        Game::MgrLog::DataSaveTag, [] { return Game::MgrLog::DataLog{}; });
    ASSERT_NE(counters, nullptr);
    Game::MgrServerCommit queue;
    // One commit queued at a time, its texts of one length each round.
    const auto commit = [&](int n) {
        counters->enterChapterCount = n;
        store->SetDirty(Game::MgrLog::DataSaveTag);
        ASSERT_TRUE(queue.CommitAction("room"));
    };
    const auto complete = [&] {
        queue.CompleteCommit(*queue.GetFirstCommitData());
        MgrData::SaveDirtyNow();
        MgrData::WaitForWrites();
    };
    for (int n = 0; n < 2; ++n) {
        commit(n);
        MgrData::SaveDirtyNow();
        complete();
    }
    for (int n = 2; n < 8; ++n) {
        commit(n);
        const size_t before = g_mainAllocations.load();
        MgrData::SaveDirtyNow();
        EXPECT_EQ(g_mainAllocations.load() - before, 0u) << "round " << n;
        MgrData::WaitForWrites();
        const auto onDisk = MgrData::LoadData<Game::MgrServerCommit::CommitInfo>(Game::MgrServerCommit::CommitSavePath);
        ASSERT_TRUE(onDisk.has_value());
        ASSERT_EQ(onDisk->dataList.size(), 1u);
        EXPECT_EQ(onDisk->dataList[0].action, "room");
        complete();
    }
}

} // namespace
