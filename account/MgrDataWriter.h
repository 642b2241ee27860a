#pragma once
// The save store's durable writes, on one thread of their own, so that no frame waits on the
// disk. The main thread hands over file texts and deletes and goes on; the writer writes them in
// hand-over order. What the writer has not started yet is one batch: a newer text of a file
// replaces the older one in its place, so the batch keeps the newest text of each file in the
// order files were first handed over. A batch reaches the disk as a whole: its texts go into the
// folder's pass journal first (written aside, flushed, renamed), then each file is written aside,
// flushed and renamed over the old one, then the journal goes. A journal found at start belongs
// to a process that ended inside its batch: it is applied again before anything reads the files.
// While a pass is held (the save store holds one from frame start to frame start), what is handed
// over waits, so that a batch never ends halfway through a frame's changes.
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
        // The step that failed ("open", "write", "flush", "close", "rename", "folder", "delete");
        // for the journal (key kJournalName) also "damaged", when a leftover one was set aside.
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

    // Hand-overs from BeginPass to EndPass go to the disk together, in one batch (not nested).
    void BeginPass();
    void EndPass();

    // The folder's pass journal, relative to it; never a save key.
    static constexpr std::string_view kJournalName = "pass.journal";
    struct Recovery {
        // Files of an interrupted batch handed over again (reads see them now).
        int files = 0;
        // The journal does not read as one: nothing of it is applied.
        bool damaged = false;
    };
    // Takes in the journal a process left in `folder` when it ended inside a batch; nothing when
    // there is none or this writer's own is in place.
    Recovery Recover(const std::string& folder);

    // A relative path with no empty, "." or ".." parts, no backslash or NUL: a key that cannot
    // leave its folder.
    static bool IsPlainKey(std::string_view key);

    // Blocks until everything handed over so far (outside a held pass) has been written or has
    // failed.
    void WaitIdle();
    // Failures since the last call, oldest first. A failed text that nothing newer replaced stays
    // in the journal and is tried again, so it is retried rather than dropped.
    std::vector<Failure> TakeFailures();

    // For tests: runs on the writer thread after each file's flush (not the journal's), given the
    // file (a slow disk).
    using FlushHook = std::function<void(const std::string&)>;
    void SetFlushHook(FlushHook hook);

    MgrDataWriter() = default;
    ~MgrDataWriter();
    MgrDataWriter(const MgrDataWriter&) = delete;
    MgrDataWriter& operator=(const MgrDataWriter&) = delete;

private:
    static constexpr size_t kNotPending = static_cast<size_t>(-1);
    struct File;
    struct Folder;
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
        Folder* folder = nullptr;
        // Its path in the folder, as the journal names it.
        std::string journalKey;
        // Handed over and not yet on disk (a failed text stays until replaced or written).
        std::optional<Op> newest;
        size_t pendingIndex = kNotPending;
        // Its place in the held pass.
        size_t openIndex = kNotPending;
    };
    // A folder the keys are relative to, with its journal.
    struct Folder {
        std::string path;
        std::string journalPath;
        std::string journalTemp;
        // A journal of this writer's is in place or being written: one found there is not a
        // leftover of another process.
        bool journalOwned = false;
        // What the last batch could not write: carried into the next journal until written.
        std::vector<Op> unsettled;
    };
    struct JournalEntry;

    void Hand(const std::string& key, const std::string& fullPath, const std::string_view* text);
    File& FileOf(const std::string& key, const std::string& fullPath);
    Folder& FolderOf(const std::string& path);
    // A buffer nobody else holds, holding text; a new one only while the writer is behind.
    std::shared_ptr<const std::string> Buffer(std::string_view text);
    void SealPass();
    // Puts a leftover journal's entries ahead of `into` (locked; `batch`: into is the writer's
    // batch, else the list to go pending): files this process handed over keep their newer text.
    void AdoptLeftover(Folder& folder, std::vector<JournalEntry>& entries, std::vector<Op>& into, bool batch);
    // The entries of a whole journal; empty when the text does not read as one.
    static std::optional<std::vector<JournalEntry>> ParseJournal(std::string_view text);
    void Run();
    // Writes one folder's part of the batch as a whole; failures are carried and reported.
    void WriteFolderBatch(Folder& folder, std::vector<Op>& ops, std::unique_lock<std::mutex>& lock);
    // Null on success, else the failing step; reason gets the system's message.
    static const char* Perform(const Op& op, std::string& reason, const FlushHook& flushHook);
    void TakeOver(const MgrDataWriter& parent);

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::vector<Op> _pending;
    // The held pass's hand-overs, in hand-over order.
    std::vector<Op> _open;
    bool _passHeld = false;
    // The writer's batch, kept so that both lists keep their storage.
    std::vector<Op> _batch;
    std::vector<Op> _folderOps;
    std::string _journalText;
    std::map<std::string, std::unique_ptr<File>, std::less<>> _files;
    std::map<std::string, std::unique_ptr<Folder>, std::less<>> _folders;
    std::vector<std::shared_ptr<std::string>> _buffers;
    std::vector<Failure> _failures;
    FlushHook _flushHook;
    uint64_t _seq = 0;
    bool _busy = false;
    // Carried texts are tried again.
    bool _retry = false;
    bool _stop = false;
    std::thread _thread;

    friend struct MgrDataWriterFork;
};

} // namespace Game
