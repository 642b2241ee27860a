#pragma once
// The save store's durable writes, on one thread of their own, so that no frame waits on the
// disk. The main thread hands over file texts and deletes and goes on; the writer writes each
// text aside, flushes it and renames it over the old file, in hand-over order. What the writer
// has not started yet is one batch: a newer text of a file replaces the older one in its place,
// so the batch keeps the newest text of each file in the order files were first handed over.
// Until a text is on disk, Newest() gives it, so reads in this process never see an older file.
// Once warm, handing over allocates nothing on the main thread: each file keeps its record, and
// texts are copied into buffers the writer gives back once they are on disk.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Game {

class MgrDataWriter {
public:
    struct Failure {
        std::string key;
        // The step that failed ("open", "write", "flush", "close", "rename", "folder", "delete").
        std::string step;
        std::string reason;
    };

    enum class State { OnDisk, Pending, Deleted };

    // The process's writer; a child process made by fork gets a fresh one that holds what was
    // handed over and not yet written.
    static MgrDataWriter& Instance();

    // fullPath is the file, key names it in reports.
    void Write(const std::string& key, const std::string& fullPath, std::string_view text);
    void Delete(const std::string& key, const std::string& fullPath);

    // Pending: *text is the newest text handed over; Deleted: the file is going; OnDisk: read it.
    State Newest(const std::string& fullPath, std::shared_ptr<const std::string>* text) const;

    // Blocks until everything handed over so far has been written or has failed.
    void WaitIdle();
    // Failures since the last call, oldest first. A failed text that nothing newer replaced is
    // handed over again, so it is retried rather than dropped.
    std::vector<Failure> TakeFailures();

    // For tests: runs on the writer thread after each file's flush, given the file (a slow disk).
    using FlushHook = std::function<void(const std::string&)>;
    void SetFlushHook(FlushHook hook);

    MgrDataWriter() = default;
    ~MgrDataWriter();
    MgrDataWriter(const MgrDataWriter&) = delete;
    MgrDataWriter& operator=(const MgrDataWriter&) = delete;

private:
    static constexpr size_t kNotPending = static_cast<size_t>(-1);
    struct File;
    struct Op {
        File* file = nullptr;
        // Null for a delete.
        std::shared_ptr<const std::string> text;
        uint64_t seq = 0;
    };
    // One per file ever handed over, kept for the process: its names are made once.
    struct File {
        std::string key;
        std::string fullPath;
        // Where its text is written before it is renamed over the file.
        std::string tempPath;
        // Handed over and not yet on disk (a failed text stays until replaced or written).
        std::optional<Op> newest;
        size_t pendingIndex = kNotPending;
    };
    struct FailedOp {
        Op op;
        Failure failure;
    };

    void Hand(const std::string& key, const std::string& fullPath, const std::string_view* text);
    File& FileOf(const std::string& key, const std::string& fullPath);
    // A buffer nobody else holds, holding text; a new one only while the writer is behind.
    std::shared_ptr<const std::string> Buffer(std::string_view text);
    void Run();
    // Null on success, else the failing step; reason gets the system's message.
    static const char* Perform(const Op& op, std::string& reason, const FlushHook& flushHook);
    void TakeOver(const MgrDataWriter& parent);

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::vector<Op> _pending;
    // The writer's batch, kept so that both lists keep their storage.
    std::vector<Op> _batch;
    std::map<std::string, std::unique_ptr<File>, std::less<>> _files;
    std::vector<std::shared_ptr<std::string>> _buffers;
    std::vector<FailedOp> _failures;
    FlushHook _flushHook;
    uint64_t _seq = 0;
    bool _busy = false;
    bool _stop = false;
    std::thread _thread;

    friend struct MgrDataWriterFork;
};

} // namespace Game
