#include "account/MgrData.h"
#include "account/MgrDataWriter.h"

#include "framework/config/ConnectUtil.h"
#include "support/EngineTest.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using Game::MgrData;
using Game::MgrDataWriter;

namespace {

// Sizes vary from write to write so that a torn file could not pass for a whole one.
struct Ledger {
    int version = 0;
    std::string fill;
    QV_JSON(Ledger, version, fill)
};

Ledger Make(int version) { return Ledger{version, std::string(static_cast<size_t>(version * 7919 % 6000), static_cast<char>('a' + version % 26))}; }

bool Whole(const Ledger& ledger) { return ledger.fill == Make(ledger.version).fill; }

class MgrDataCrashTest : public TestSupport::EngineTest {};

// Runs `writes` in a child process that never returns; `started` is called by it once its first
// writes are on disk. The child is killed `pauseUs` after that. True when it died of the kill.
bool KillWhileWriting(int pauseUs, const std::function<void(const std::function<void()>& started)>& writes)
{
    // What this process still writes (a completed pass it read back) must not land after the child's.
    MgrData::WaitForWrites();
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return false;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        return false;
    }
    if (child == 0) {
        Engine::Debug::SetLogEnabled(false);
        writes([&] {
            MgrData::WaitForWrites();
            const char one = 1;
            (void)!::write(pipeEnds[1], &one, 1);
        });
        ::_exit(0);
    }
    char one = 0;
    const bool began = ::read(pipeEnds[0], &one, 1) == 1;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(pauseUs));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return began && WIFSIGNALED(status);
}

TEST_F(MgrDataCrashTest, KilledMidRewriteLeavesTheOldOrTheNewRecordWhole)
{
    const std::string key = "data/ledger";
    MgrData::SaveData(Make(1), key);
    MgrData::WaitForWrites();
    std::mt19937 rng(20261226);
    std::uniform_int_distribution<int> pauseUs(0, 4000);
    int lastSeen = 1;
    for (int round = 0; round < 100; ++round) {
        // Killed somewhere in the rewrites that follow its first one.
        ASSERT_TRUE(KillWhileWriting(pauseUs(rng), [&](const std::function<void()>& started) {
            for (int version = lastSeen + 1;; ++version) {
                MgrData::SaveData(Make(version), key);
                if (version == lastSeen + 1) {
                    started();
                }
            }
        }));

        const std::optional<Ledger> read = MgrData::LoadData<Ledger>(key);
        ASSERT_TRUE(read.has_value()) << "round " << round;
        ASSERT_TRUE(Whole(*read)) << "round " << round << " version " << read->version;
        ASSERT_GT(read->version, lastSeen); // its first rewrite had finished
        lastSeen = read->version;
        ASSERT_FALSE(std::filesystem::exists(saveDir() / (key + ".bad")));
    }
}

TEST_F(MgrDataCrashTest, KilledDuringABurstOfWritesLeavesEveryKeyReadable)
{
    constexpr int kKeys = 12;
    const auto keyName = [](int k) { return "data/burst" + std::to_string(k); };
    std::mt19937 rng(20261229);
    std::uniform_int_distribution<int> pauseUs(0, 20000);
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(KillWhileWriting(pauseUs(rng), [&](const std::function<void()>& started) {
            MgrData* store = MgrData::getInstance();
            std::vector<Ledger*> records;
            for (int k = 0; k < kKeys; ++k) {
                records.push_back(store->RegisterSaveData<Ledger>(keyName(k), [] { return Make(1); }));
            }
            for (int frame = 0;; ++frame) {
                // Every key changes every frame, and a plain record is written at once beside them.
                for (Ledger* record : records) {
                    *record = Make(record->version + 1);
                }
                for (int k = 0; k < kKeys; ++k) {
                    store->SetDirty(keyName(k));
                }
                MgrData::SaveData(Make(frame + 2), "data/plain");
                Engine::Runtime::RunFrames(1);
                if (frame == 0) {
                    started();
                }
            }
        }));

        for (int k = 0; k < kKeys; ++k) {
            const auto read = MgrData::LoadData<MgrData::SaveDataImpl<Ledger>>(keyName(k));
            ASSERT_TRUE(read.has_value()) << "round " << round << " key " << k;
            ASSERT_TRUE(Whole(read->saveObj)) << "round " << round << " key " << k;
            ASSERT_GT(read->saveTick, 0);
        }
        const std::optional<Ledger> plain = MgrData::LoadData<Ledger>("data/plain");
        ASSERT_TRUE(plain.has_value() && Whole(*plain)) << "round " << round;
    }
}

// One frame as a won run ends it: the account's keys change during the frame, and at its end
// their texts are handed over, then the run snapshot's three files are deleted. The frame's
// writes form one pass.
struct Frame {
    std::vector<Ledger*> records;
    static std::string Key(int k) { return "data/acct" + std::to_string(k); }
    static constexpr int kKeys = 3;
    static constexpr const char* kSnapshot[] = {"chapterPause", "chapterPauseTiny", "chapterPauseSeedSelled"};

    void Register()
    {
        for (int k = 0; k < kKeys; ++k) {
            records.push_back(MgrData::getInstance()->RegisterSaveData<Ledger>(Key(k), [] { return Make(1); }));
        }
    }
    void Play(int version)
    {
        for (int k = 0; k < kKeys; ++k) {
            *records[static_cast<size_t>(k)] = Make(version + k);
            MgrData::getInstance()->SetDirty(Key(k));
        }
        Engine::Runtime::CallAtEndOfFrame([] {
            MgrData::SaveDirtyNow();
            for (const char* file : kSnapshot) {
                MgrData::DelData(file);
            }
        });
        Engine::Runtime::RunFrames(1);
    }
};

class MgrDataPassTest : public TestSupport::EngineTest {
protected:
    std::string Raw(const std::string& key) const
    {
        std::ifstream in(saveDir() / key, std::ios::binary);
        std::ostringstream raw;
        raw << in.rdbuf();
        return raw.str();
    }
    // The record on the disk as it is, without the writer's help.
    int VersionOnDisk(const std::string& key) const
    {
        const std::string raw = Raw(key);
        const Engine::Json json = Engine::ParseJson(Game::ConnectUtil::base64decode(std::string_view(raw).substr(1)));
        return json.is_object() ? json["saveObj"]["version"].get<int>() : -1;
    }
    bool OnDisk(const std::string& key) const { return std::filesystem::exists(saveDir() / key); }
    std::filesystem::path Journal() const { return saveDir() / std::string(MgrDataWriter::kJournalName); }

    // Writes the first state, then plays the next frame in a child that dies at the writer's
    // flush number `dieAt` of that frame's files (before that file's rename).
    void KillInsideTheFramesPass(int dieAt)
    {
        Frame frame;
        frame.Register();
        for (const char* file : Frame::kSnapshot) {
            MgrData::SaveData(Make(1), file);
        }
        frame.Play(1);
        MgrData::WaitForWrites();
        ASSERT_FALSE(OnDisk("chapterPause")) << "the first frame deleted the snapshot";
        for (const char* file : Frame::kSnapshot) {
            MgrData::SaveData(Make(1), file);
        }
        MgrData::WaitForWrites();

        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Engine::Debug::SetLogEnabled(false);
            static std::atomic<int> flushes{0};
            MgrDataWriter::Instance().SetFlushHook([dieAt](const std::string&) {
                if (++flushes == dieAt) {
                    ::_exit(0);
                }
            });
            frame.Play(10);
            MgrData::WaitForWrites();
            ::_exit(1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child did not die inside the pass";
    }
};

TEST_F(MgrDataPassTest, AKillInsideAFramesPassIsCompletedBeforeTheNextRead)
{
    // Killed before the first, second and third text's rename: the earlier ones are new on the
    // disk, the later ones and the snapshot still old (the texts go first).
    for (int dieAt = 1; dieAt <= Frame::kKeys; ++dieAt) {
        SCOPED_TRACE("killed at flush " + std::to_string(dieAt));
        KillInsideTheFramesPass(dieAt);
        for (int k = 0; k < Frame::kKeys; ++k) {
            EXPECT_EQ(VersionOnDisk(Frame::Key(k)), k < dieAt - 1 ? 10 + k : 1 + k) << "key " << k;
        }
        EXPECT_TRUE(OnDisk("chapterPause"));
        EXPECT_TRUE(std::filesystem::exists(Journal()));

        // The next start: the first read completes the pass; the folder is as after it.
        Engine::Runtime::Shutdown();
        MgrData::WaitForWrites();
        Engine::Runtime::Settings settings;
        settings.assetsPath = TestSupport::FixturesPath();
        settings.persistentDataPath = saveDir();
        Engine::Runtime::Initialize(settings);
        log.Clear();
        for (int k = 0; k < Frame::kKeys; ++k) {
            const auto read = MgrData::LoadData<MgrData::SaveDataImpl<Ledger>>(Frame::Key(k));
            ASSERT_TRUE(read.has_value());
            EXPECT_EQ(read->saveObj.version, 10 + k);
        }
        for (const char* file : Frame::kSnapshot) {
            EXPECT_FALSE(MgrData::IsDataExist(file)) << file;
        }
        EXPECT_TRUE(log.Contains("SaveData an interrupted write is completed: "));
        MgrData::WaitForWrites();
        for (int k = 0; k < Frame::kKeys; ++k) {
            EXPECT_EQ(VersionOnDisk(Frame::Key(k)), 10 + k);
        }
        for (const char* file : Frame::kSnapshot) {
            EXPECT_FALSE(OnDisk(file)) << file;
        }
        EXPECT_FALSE(std::filesystem::exists(Journal()));
        // Nothing set aside: every file was whole.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(saveDir())) {
            EXPECT_EQ(entry.path().string().find(".bad"), std::string::npos) << entry.path();
        }
        Engine::Runtime::Shutdown();
        MgrData::WaitForWrites();
        std::filesystem::remove_all(saveDir());
        std::filesystem::create_directories(saveDir());
        Engine::Runtime::Initialize(settings);
    }
}

TEST_F(MgrDataPassTest, AJournalThatDoesNotReadWholeIsSetAsideAndNothingOfItApplied)
{
    KillInsideTheFramesPass(2);
    const std::string journal = Raw(std::string(MgrDataWriter::kJournalName));
    ASSERT_FALSE(journal.empty());
    // A journal built by hand, its check right, naming a file outside the folder.
    const auto handMade = [](const std::string& key) {
        std::string text = "qvsquad save pass 1\nw " + std::to_string(key.size()) + " 2\n" + key + "$e\n";
        uint64_t hash = 14695981039346656037ull;
        for (const char c : text) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
        char check[24];
        std::snprintf(check, sizeof(check), "%llx", static_cast<unsigned long long>(hash));
        return text + "end 1 " + check + "\n";
    };
    ASSERT_EQ(handMade("x").size(), handMade("y").size());
    const std::vector<std::pair<std::string, std::string>> damaged = {
        {"cut short", journal.substr(0, journal.size() / 2)},
        {"without its end line", journal.substr(0, journal.rfind("end "))},
        {"one byte changed", std::string(journal).replace(journal.size() / 2, 1, 1, journal[journal.size() / 2] == 'A' ? 'B' : 'A')},
        {"a length past the end", "qvsquad save pass 1\nw 4 99999999999999999999\ndata"},
        {"a key out of the folder", handMade("../outside")},
        {"an absolute key", handMade("/tmp/outside")},
        {"empty", ""},
    };
    for (const auto& [what, text] : damaged) {
        SCOPED_TRACE(what);
        std::ofstream(Journal(), std::ios::binary | std::ios::trunc) << text;
        log.Clear();
        EXPECT_EQ(MgrData::LoadData<MgrData::SaveDataImpl<Ledger>>(Frame::Key(1))->saveObj.version, 2);
        EXPECT_FALSE(std::filesystem::exists(Journal()));
        EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "data pass.journal does not read as a whole journal, kept as"));
        EXPECT_TRUE(MgrData::IsDataExist("chapterPause"));
        EXPECT_FALSE(std::filesystem::exists(saveDir().parent_path() / "outside"));
    }
    // A hand-made journal of a key in the folder is taken in as the game's own.
    std::ofstream(Journal(), std::ios::binary | std::ios::trunc) << handMade("data/acct1");
    EXPECT_FALSE(MgrData::IsDataExist("data/other"));
    MgrData::WaitForWrites();
    EXPECT_EQ(Raw("data/acct1"), "$e");
    EXPECT_FALSE(std::filesystem::exists(Journal()));
}

} // namespace
