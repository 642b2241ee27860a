#include "account/MgrData.h"

#include "support/EngineTest.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

using Game::MgrData;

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

} // namespace
