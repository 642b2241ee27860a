/*
 * Exercises the save-commit queue, first as a bare queue object, then through the server object
 * that sends it, both offline and against a local HTTP server. A test changes a registered record
 * and marks it dirty. CommitAction then packs the changed records into one entry at the tail of
 * the queue, the head is sent, and confirming it removes it and raises the commit ticks of its
 * records. The tests share the save-data singleton, the fake clock and the offline switch, so
 * records must be registered before they are dirtied, and the online tests set the switch and
 * address before first using the server object.
 */
#include "account/MgrData.h"
#include "account/MgrServer.h"
#include "account/MgrServerCommit.h"
#include "framework/config/ConnectUtil.h"
#include "support/EngineTest.h"
#include "support/LocalHttpServer.h"

#include "engine/Application.h"
#include "engine/Time.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <mutex>

using Game::MgrData;
using Game::MgrServer;
using Game::MgrServerCommit;
using Game::MgrServerConnect;
using TestSupport::FramesUntil;
using TestSupport::LocalHttpServer;

namespace {

// Smallest record that can be saved: its one field appears in an envelope as {"coin":5}, which
// keeps the exact-text comparison short.
struct Record {
    int coin = 0;
    QV_JSON(Record, coin)
};

class MgrServerCommitTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Offline is the default here, so commits are confirmed without a listener; tests that
        // need HTTP switch it off first.
        MgrServerConnect::SetServerOffline(true);
        // The pointer refers to the live record. Writing through it does not mark the path as
        // changed, so tests call SetDirty as well. The second path shares the type, which lets
        // tests check that ticks are kept per path.
        root = MgrData::getInstance()->RegisterSaveData<Record>("data/root", [] { return Record{}; });
        MgrData::getInstance()->RegisterSaveData<Record>("data/player", [] { return Record{}; });
    }
    // Searches the registered records by path. -1 means the path is not registered, which keeps it
    // apart from 0, a record with nothing confirmed yet.
    int CommitTick(const std::string& key) const
    {
        for (const auto& e : MgrData::getInstance()->autoSaveDataMap()) {
            if (e->savePath == key) {
                return e->saveData->GetCommitTick();
            }
        }
        return -1;
    }
    // Loads through MgrData, so it gives the newest queue even before the frame's write has
    // happened. A missing queue reads as an empty one. Tests about the actual bytes open the file
    // themselves.
    MgrServerCommit::CommitInfo OnDisk() const
    {
        return MgrData::LoadData<MgrServerCommit::CommitInfo>(MgrServerCommit::CommitSavePath).value_or(MgrServerCommit::CommitInfo{});
    }
    Record* root = nullptr;
};

TEST_F(MgrServerCommitTest, QueuesOnlyChangedKeysWithTheirEnvelopesTakenAtQueueTime)
{
    MgrServerCommit queue;
    // With no record dirty there is nothing to send, so the call returns false and does not even
    // create the queue file.
    EXPECT_FALSE(queue.CommitAction("a"));
    EXPECT_FALSE(std::filesystem::exists(saveDir() / "data/commit"));

    root->coin = 5;
    MgrData::getInstance()->SetDirty("data/root");
    EXPECT_TRUE(queue.CommitAction("first"));
    // Same frame, nothing changed since: dropped.
    EXPECT_FALSE(queue.CommitAction("second"));
    root->coin = 9; // a later change does not alter the queued commit

    const auto disk = OnDisk();
    ASSERT_EQ(disk.dataList.size(), 1u);
    const auto& c = disk.dataList[0];
    // The id is the clock's whole seconds, an underscore and a counter: 1767225600 and the first
    // commit give 1767225600_1.
    EXPECT_EQ(c.orderId, "1767225600_1");
    EXPECT_EQ(c.action, "first");
    ASSERT_EQ(c.changeDatas.size(), 1u);
    EXPECT_EQ(c.changeDatas[0].path, "data/root");
    EXPECT_EQ(c.changeDatas[0].saveTick, 1);
    // The entry holds its envelopes as JSON text, so they need a parse of their own, and each
    // content is again a string holding a whole save file.
    const Engine::Json list = Engine::ParseJson(c.dataList);
    ASSERT_TRUE(list.is_array());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["path"], "data/root");
    // SetDirty moved saveTick from 0 to 1, while commitTick stays 0 because nothing has been
    // confirmed. The coin is 5, not the later 9.
    EXPECT_EQ(list[0]["content"], "{\"saveObj\":{\"coin\":5},\"saveTick\":1,\"commitTick\":0,\"dataVersion\":3}");
    EXPECT_EQ(queue.GetRunDataTick("data/root"), 1);
    EXPECT_EQ(queue.GetRunDataTick("data/player"), 0);

    // The queue survives a restart; order ids restart at 1 in the new process.
    MgrServerCommit reloaded;
    ASSERT_TRUE(reloaded.GetFirstCommitData().has_value());
    EXPECT_EQ(reloaded.GetFirstCommitData()->orderId, "1767225600_1");
    // The last queued tick of each path is restored from the file too. Without it the unchanged
    // data/root would look new and join the next commit, which must hold data/player alone.
    EXPECT_EQ(reloaded.GetRunDataTick("data/root"), 1);
    MgrData::getInstance()->SetDirty("data/player");
    // The counter starts again at 1, so only the later second keeps the new id different from the
    // one still queued.
    clock->Advance(7);
    ASSERT_TRUE(reloaded.CommitAction("third"));
    EXPECT_EQ(OnDisk().dataList.back().orderId, "1767225607_1");
    EXPECT_EQ(OnDisk().dataList.back().changeDatas.size(), 1u);
}

TEST_F(MgrServerCommitTest, AnOrderIdOutOfRangeIsRefusedAndTheChangeStaysPending)
{
    MgrServerCommit queue;
    MgrData::getInstance()->SetDirty("data/root");
    // 4e9 lies above INT32_MAX (2147483647), -1 is below zero, and NaN compares false with every
    // bound, so a plain range test written as two rejections would let it through.
    for (const double seconds : {4e9, -1.0, std::nan("")}) {
        clock->Set(seconds);
        EXPECT_FALSE(queue.CommitAction("a")) << seconds;
    }
    EXPECT_EQ(log.Count("Commit order id refused"), 3);
    // A refusal must not record the tick; otherwise the change would count as queued and would
    // never be sent.
    EXPECT_EQ(queue.GetRunDataTick("data/root"), 0);
    clock->Set(1767225600.0);
    ASSERT_TRUE(queue.CommitAction("a"));
    // The three refusals used up no counter value, so the first accepted commit still ends in _1.
    EXPECT_EQ(OnDisk().dataList.at(0).orderId, "1767225600_1");
    EXPECT_EQ(OnDisk().dataList.at(0).changeDatas.at(0).saveTick, 1);
}

TEST_F(MgrServerCommitTest, ConfirmingRaisesCommitTicksAndOnlyTheHeadCanBeConfirmed)
{
    MgrServerCommit queue;
    MgrData::getInstance()->SetDirty("data/root");
    MgrData::getInstance()->SetDirty("data/player");
    ASSERT_TRUE(queue.CommitAction("a"));
    MgrData::getInstance()->SetDirty("data/root");
    // Only data/root changed since the first commit, so this entry carries save tick 2 for it and
    // nothing for data/player.
    ASSERT_TRUE(queue.CommitAction("b"));
    const auto second = OnDisk().dataList[1];

    // Confirming an entry that is not the head is logged as an error and leaves both entries in
    // place, which keeps confirmations in queue order.
    queue.CompleteCommit(second);
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "CompleteCommit wrong data"));
    EXPECT_EQ(OnDisk().dataList.size(), 2u);

    queue.CompleteCommit(*queue.GetFirstCommitData());
    EXPECT_EQ(CommitTick("data/root"), 1);
    EXPECT_EQ(CommitTick("data/player"), 1);
    queue.CompleteCommit(*queue.GetFirstCommitData());
    EXPECT_EQ(CommitTick("data/root"), 2);
    EXPECT_TRUE(OnDisk().dataList.empty());
    EXPECT_FALSE(queue.GetFirstCommitData().has_value());
}

TEST_F(MgrServerCommitTest, ActionParametersBecomeJsonValuesAndNeverReshapeTheRecord)
{
    struct Case {
        const char* params;
        Engine::Json expected;
    };
    // Parameters that form a JSON list once bracketed become its elements: 12,[4,5] gives two.
    // Text that does not parse that way is kept whole as one string, as in the last case, whose
    // brackets would otherwise close funcParams early.
    const std::vector<Case> cases = {
        {"", Engine::Json::array()},
        {"3", Engine::Json::array({3})},
        {"12,[4,5]", Engine::Json::parse("[12,[4,5]]")},
        {"\"gem_pack\"", Engine::Json::array({"gem_pack"})},
        {"\"x\"]}],\"evil\":[{\"", Engine::Json::array({"\"x\"]}],\"evil\":[{\""})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params);
        const Engine::Json action = Engine::ParseJson(MgrServer::BuildActionText("Equip_Fuse", c.params));
        ASSERT_TRUE(action.is_object());
        // Exactly two keys shows that no parameter text added a key of its own.
        EXPECT_EQ(action.size(), 2u);
        EXPECT_EQ(action["funcName"], "Equip_Fuse");
        EXPECT_EQ(action["funcParams"], c.expected);
    }
    EXPECT_EQ(MgrServer::BuildActionText("Chapter_Start", "3"), "{\"funcName\":\"Chapter_Start\",\"funcParams\":[3]}");
}

TEST_F(MgrServerCommitTest, OfflineCommitIsQueuedSentAndConfirmedInOneCycle)
{
    MgrServer* server = MgrServer::getInstance();
    MgrData::getInstance()->SetDirty("data/root");
    // No frame runs between this call and the checks, so offline the queueing, sending and
    // confirming all finish inside it.
    server->CommitAction("Chapter_Start", "3");
    EXPECT_TRUE(server->HasLogin());
    EXPECT_FALSE(server->commitMgr().GetFirstCommitData().has_value());
    EXPECT_EQ(CommitTick("data/root"), 1);
    EXPECT_EQ(CommitTick("data/player"), 0);
    EXPECT_TRUE(OnDisk().dataList.empty());
    // Confirming empties the list of commits but keeps the last queued tick of the path, which
    // later commits compare against.
    EXPECT_EQ(OnDisk().runDatas.size(), 1u);
    EXPECT_FALSE(server->onRequest());
}

TEST_F(MgrServerCommitTest, TheQueueFileIsConvertedOncePerFrameAndBeforeThePauseWait)
{
    MgrServer* server = MgrServer::getInstance();
    Frames(1);
    // This log line marks each hand-over of the queue file for writing, so counting it counts
    // conversions.
    const std::string handedOver = "SaveData " + (saveDir() / MgrServerCommit::CommitSavePath).string() + " json";
    const int before = log.Count(handedOver);
    // Offline, each one is queued and confirmed at once: two queue changes per commit.
    for (int i = 0; i < 50; ++i) {
        root->coin = i;
        MgrData::getInstance()->SetDirty("data/root");
        server->CommitAction("Chapter_Start", "3");
    }
    // Fifty commits make a hundred queue changes, yet none is converted before the frame ends.
    EXPECT_EQ(log.Count(handedOver), before);
    // Read in between: the newest queue all the same.
    EXPECT_EQ(OnDisk().runDatas[0].saveTick, 50);
    Frames(1);
    EXPECT_EQ(log.Count(handedOver), before + 1);
    Frames(3);
    EXPECT_EQ(log.Count(handedOver), before + 1);

    MgrData::getInstance()->SetDirty("data/root");
    server->CommitAction("Chapter_Start", "4");
    // No frame has run since the commit, so the pause itself must convert the queue and wait for
    // the write.
    Engine::Runtime::SendApplicationPause(true);
    // On the disk itself, not only handed over.
    std::ifstream file(saveDir() / MgrServerCommit::CommitSavePath, std::ios::binary);
    std::ostringstream raw;
    raw << file.rdbuf();
    ASSERT_TRUE(raw.str().starts_with("$"));
    // The file is a dollar sign followed by base64 text. The view points into a temporary string
    // that lives until the end of this full expression, so the decode has to stay within it.
    const Engine::Json onDisk = Engine::ParseJson(Game::ConnectUtil::base64decode(std::string_view(raw.str()).substr(1)));
    EXPECT_EQ(onDisk["runDatas"][0]["saveTick"], 51);
    Engine::Runtime::SendApplicationPause(false);
}

TEST_F(MgrServerCommitTest, OnlineCommitCarriesItsRecordAndAFailedOneIsSentAgain)
{
    MgrServerConnect::SetServerOffline(false);
    std::mutex mutex;
    int failuresLeft = 1;
    LocalHttpServer http([&](const LocalHttpServer::Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        if (r.path == "/login") {
            return LocalHttpServer::Response{200, "{\"token\":\"t\"}"};
        }
        // The failure arrives with status 200, so it must be recognised by errDesc in the body.
        if (failuresLeft > 0) {
            --failuresLeft;
            return LocalHttpServer::Response{200, "{\"errDesc\":\"busy\"}"};
        }
        return LocalHttpServer::Response{200, "{}"};
    });
    Engine::Application::SetSetting(MgrServerConnect::ServerAddrSetting, http.baseUrl());

    MgrServer* server = MgrServer::getInstance();
    root->coin = 4;
    MgrData::getInstance()->SetDirty("data/root");
    server->CommitAction("Chapter_Start", "3");
    ASSERT_TRUE(FramesUntil([&] { return !server->commitMgr().GetFirstCommitData().has_value(); }));
    EXPECT_EQ(CommitTick("data/root"), 1);

    const auto seen = http.requests();
    ASSERT_GE(seen.size(), 3u); // login, the failed send, the confirmed send
    const Engine::Json body = Engine::ParseJson(seen.back().body);
    EXPECT_EQ(body["logicPath"], "Server_QNMgr");
    EXPECT_EQ(body["funcName"], "CommitAction");
    ASSERT_EQ(body["params"].size(), 3u);
    EXPECT_EQ(body["params"][0], "1767225600_1");
    EXPECT_EQ(body["params"][1], Engine::Json::parse("{\"funcName\":\"Chapter_Start\",\"funcParams\":[3]}"));
    EXPECT_EQ(body["params"][2][0]["path"], "data/root");
    EXPECT_EQ(Engine::ParseJson(body["params"][2][0]["content"].get<std::string>())["saveObj"]["coin"], 4);
    // Entry 0 is the login and entry 1 the failed send. The repeat has the same body, order id
    // included.
    EXPECT_EQ(seen[1].body, seen.back().body);
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "failed busy"));
}

TEST_F(MgrServerCommitTest, AnUnconfirmedCommitIsResentAloneAfterADoublingBackOff)
{
    MgrServerConnect::SetServerOffline(false);
    struct Case {
        LocalHttpServer::Response failure;
        // The order of the cases matters: the second expects no login because the connection
        // object outlives the first case and still holds the token from its successful end.
        int loginsIn25s;
    };
    // A server that forgets every login at once (each send logs in again), then one that fails
    // every send with the last login still held.
    const std::vector<Case> cases = {
        {{200, "{\"errDesc\":\"not logined\"}"}, 4},
        {{500, "{}"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure.body);
        std::mutex mutex;
        bool healthy = false;
        int logins = 0;
        LocalHttpServer http([&](const LocalHttpServer::Request& r) {
            std::lock_guard<std::mutex> lock(mutex);
            if (r.path == "/login") {
                ++logins;
                return LocalHttpServer::Response{200, "{\"token\":\"t\"}"};
            }
            return healthy ? LocalHttpServer::Response{200, "{}"} : c.failure;
        });
        Engine::Application::SetSetting(MgrServerConnect::ServerAddrSetting, http.baseUrl());
        const auto posts = [&] {
            int n = 0;
            for (const auto& r : http.requests()) {
                n += r.path == "/request" ? 1 : 0;
            }
            return n;
        };
        // Steps single frames until real time is reached, since the back-off is measured in real
        // time.
        const auto runUntil = [&](float realSeconds) {
            while (Engine::Time::realtimeSinceStartup() < realSeconds) {
                FramesUntil([] { return false; }, 1);
            }
        };

        MgrServer* server = MgrServer::getInstance();
        const float start = Engine::Time::realtimeSinceStartup();
        MgrData::getInstance()->SetDirty("data/root");
        server->CommitAction("Chapter_Start", "3");
        // More commits while the first one fails: they queue behind it, never beside it.
        for (int i = 0; i < 3; ++i) {
            runUntil(start + 1.0f + static_cast<float>(i));
            MgrData::getInstance()->SetDirty("data/player");
            server->CommitAction("Chapter_Progress", "3,1,1");
        }
        runUntil(start + 25.0f);
        // Sent at 0, 2, 6 and 14 s; the next send is due at 30 s.
        EXPECT_EQ(posts(), 4);
        {
            // The handler reads and writes these two variables as well, so the test touches them
            // under the same mutex.
            std::lock_guard<std::mutex> lock(mutex);
            EXPECT_EQ(logins, c.loginsIn25s);
            healthy = true;
        }
        EXPECT_EQ(MgrServerConnect::getInstance()->requestCount(), 1u);
        // The waits double: 2, 4 and 8 s led to the sends at 2, 6 and 14 s, and the 16 s wait now
        // running ends at 30 s.
        EXPECT_EQ(server->retryDelay(), 16.0f);
        // Paused: the back-off runs on real time all the same.
        Engine::Time::SetTimeScale(0.0f);
        ASSERT_TRUE(FramesUntil([&] { return !server->commitMgr().GetFirstCommitData().has_value(); }, 1200));
        Engine::Time::SetTimeScale(1.0f);
        // The failed one once more, then each later commit once.
        EXPECT_EQ(posts(), 4 + 1 + 3);
        EXPECT_EQ(server->retryDelay(), 0.0f);
        EXPECT_EQ(MgrServerConnect::getInstance()->requestCount(), 0u);
        EXPECT_FALSE(log.Contains("CompleteCommit wrong data"));
        // Gives the next case a new server object, with its back-off starting from zero.
        MgrServer::destroyInstance();
        Frames(1);
    }
}

TEST_F(MgrServerCommitTest, PeriodicCycleRunsOnRealTimeAndNotWhileTheTimeScaleIsZero)
{
    MgrServer* server = MgrServer::getInstance();
    Frames(2); // the first physics step runs a cycle at once
    // Queue a commit by hand: the periodic cycle sends it, but only once 60 s have passed.
    MgrData::getInstance()->SetDirty("data/root");
    // Goes straight to the queue and not through the server's CommitAction, which would send it at
    // once.
    ASSERT_TRUE(server->commitMgr().CommitAction("queued"));
    Seconds(30);
    EXPECT_TRUE(server->commitMgr().GetFirstCommitData().has_value());
    Engine::Time::SetTimeScale(0.0f);
    // 30 + 40 s is past the 60 s period, yet at time scale zero no cycle runs. Once the scale is
    // restored, the overdue cycle runs within two frames.
    Seconds(40);
    EXPECT_TRUE(server->commitMgr().GetFirstCommitData().has_value());
    Engine::Time::SetTimeScale(1.0f);
    Frames(2);
    EXPECT_FALSE(server->commitMgr().GetFirstCommitData().has_value());
}

// The queue's file holds exactly the dump of the queue's Engine::Json, however its envelopes and
// actions must be escaped.
TEST_F(MgrServerCommitTest, QueueFileIsTheDumpOfTheQueue)
{
    MgrServerCommit queue;
    const char* actions[] = {"plain", "quote \" backslash \\ line\n", "not utf-8 \xff\xfe"};
    for (int k = 0; k < 3; ++k) {
        root->coin = k + 1;
        MgrData::getInstance()->SetDirty("data/root");
        ASSERT_TRUE(queue.CommitAction(actions[k]));
        Frames(1);
    }
    // Writes finish apart from the frame, so without this wait the file could still hold an older
    // queue.
    MgrData::WaitForWrites();
    std::ifstream in(saveDir() / MgrServerCommit::CommitSavePath, std::ios::binary);
    std::ostringstream raw;
    raw << in.rdbuf();
    ASSERT_EQ(queue.commitInfo().dataList.size(), 3u);
    EXPECT_EQ(raw.str(), "$" + Game::ConnectUtil::base64encode(MgrData::JsonToText(Engine::Json(queue.commitInfo()))));
}

} // namespace
