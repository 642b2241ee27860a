#include "account/MgrDataWriter.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

namespace Game {

namespace fs = std::filesystem;

struct MgrDataWriter::JournalEntry {
    std::string key;
    // Empty for a delete.
    std::optional<std::string> text;
};

namespace {

MgrDataWriter* g_writer = nullptr;

// Drains and stops the writer when the process ends normally.
struct WriterShutdown {
    ~WriterShutdown()
    {
        delete g_writer;
        g_writer = nullptr;
    }
} g_shutdown;

// The failing step, or null; errno tells why.
const char* WriteFlushRename(const std::string& temp, const std::string& full, std::string_view content,
    const MgrDataWriter::FlushHook* flushHook)
{
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return "open";
    }
    for (size_t done = 0; done < content.size();) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            const int err = errno;
            ::close(fd);
            errno = err;
            return "write";
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        errno = err;
        return "flush";
    }
    if (flushHook != nullptr && *flushHook) {
        (*flushHook)(full);
    }
    if (::close(fd) != 0) {
        return "close";
    }
    if (::rename(temp.c_str(), full.c_str()) != 0) {
        return "rename";
    }
    return nullptr;
}

// Makes the renames in a folder last through a power cut; a folder that cannot be flushed
// (some file systems refuse) loses nothing a kill could take.
void FlushFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        static_cast<void>(::fsync(fd));
        ::close(fd);
    }
}

std::optional<std::string> ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream raw;
    raw << in.rdbuf();
    return raw.str();
}

// Journal: a head line, then per file "w <key length> <text length>\n<key><text>\n" or
// "d <key length>\n<key>\n", then "end <entries> <check>\n", the check (hexadecimal) over
// everything before the end line. Lengths make any text safe to hold; the check and the end line
// tell a whole journal from anything else.
constexpr std::string_view kJournalHead = "qvsquad save pass 1\n";

uint64_t Fnv1a(std::string_view bytes)
{
    uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

void AppendNumber(std::string& out, uint64_t value, int base = 10)
{
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof(digits), value, base).ptr);
}

void AppendEntry(std::string& out, std::string_view key, const std::string* text)
{
    out += text != nullptr ? "w " : "d ";
    AppendNumber(out, key.size());
    if (text != nullptr) {
        out += ' ';
        AppendNumber(out, text->size());
    }
    out += '\n';
    out += key;
    if (text != nullptr) {
        out += *text;
    }
    out += '\n';
}

void EndJournal(std::string& out, size_t entries)
{
    const uint64_t check = Fnv1a(out);
    out += "end ";
    AppendNumber(out, entries);
    out += ' ';
    AppendNumber(out, check, 16);
    out += '\n';
}

// A decimal (or hexadecimal) number at `at` followed by `stop`; false when there is none or it
// does not fit.
bool ReadNumber(std::string_view text, size_t& at, char stop, uint64_t& value, int base = 10)
{
    const char* begin = text.data() + at;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value, base);
    if (ec != std::errc() || ptr == begin || ptr == end || *ptr != stop) {
        return false;
    }
    at = static_cast<size_t>(ptr - text.data()) + 1;
    return true;
}

} // namespace

// The writer thread does not exist in a child made by fork: the child takes over what was
// pending with a writer of its own, and the parent's object (its lock included) is left alone.
struct MgrDataWriterFork {
    static void Prepare()
    {
        if (g_writer != nullptr) {
            g_writer->_mutex.lock();
        }
    }
    static void Parent()
    {
        if (g_writer != nullptr) {
            g_writer->_mutex.unlock();
        }
    }
    static void Child()
    {
        if (g_writer == nullptr) {
            return;
        }
        MgrDataWriter* parent = g_writer;
        auto* fresh = new MgrDataWriter();
        fresh->TakeOver(*parent);
        // Deliberately leaked: its thread handle and its held lock belong to the parent.
        g_writer = fresh;
    }
};

MgrDataWriter& MgrDataWriter::Instance()
{
    static const bool forkSafe = [] {
        ::pthread_atfork(&MgrDataWriterFork::Prepare, &MgrDataWriterFork::Parent, &MgrDataWriterFork::Child);
        return true;
    }();
    static_cast<void>(forkSafe);
    if (g_writer == nullptr) {
        g_writer = new MgrDataWriter();
    }
    return *g_writer;
}

bool MgrDataWriter::IsPlainKey(std::string_view key)
{
    if (key.empty() || key.front() == '/' || key.find('\\') != std::string_view::npos ||
        key.find('\0') != std::string_view::npos) {
        return false;
    }
    for (size_t start = 0; start <= key.size();) {
        const size_t end = std::min(key.find('/', start), key.size());
        const std::string_view part = key.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

void MgrDataWriter::TakeOver(const MgrDataWriter& parent)
{
    // Runs in the child with the parent's lock held by the fork: its state is consistent. What
    // the parent held, carried or had under way is handed over again; a journal the parent had in
    // place is found as a leftover by the first batch.
    _flushHook = parent._flushHook;
    _seq = parent._seq;
    for (const auto& [path, theirs] : parent._files) {
        auto mine = std::make_unique<File>();
        mine->key = theirs->key;
        mine->fullPath = theirs->fullPath;
        mine->tempPath = theirs->tempPath;
        mine->journalKey = theirs->journalKey;
        mine->folder = &FolderOf(theirs->folder->path);
        if (theirs->newest.has_value()) {
            Op op = *theirs->newest;
            op.file = mine.get();
            mine->newest = op;
            mine->pendingIndex = _pending.size();
            _pending.push_back(std::move(op));
        }
        _files.emplace(path, std::move(mine));
    }
    if (!_pending.empty()) {
        _thread = std::thread(&MgrDataWriter::Run, this);
    }
}

MgrDataWriter::~MgrDataWriter()
{
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        _passHeld = false;
        SealPass();
        _stop = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) {
        _thread.join();
    }
}

void MgrDataWriter::Write(const std::string& key, const std::string& fullPath, std::string_view text)
{
    Hand(key, fullPath, &text);
}

void MgrDataWriter::Delete(const std::string& key, const std::string& fullPath) { Hand(key, fullPath, nullptr); }

MgrDataWriter::Folder& MgrDataWriter::FolderOf(const std::string& path)
{
    auto it = _folders.find(path);
    if (it == _folders.end()) {
        auto folder = std::make_unique<Folder>();
        folder->path = path;
        folder->journalPath = path + "/" + std::string(kJournalName);
        folder->journalTemp = folder->journalPath + ".tmp";
        it = _folders.emplace(path, std::move(folder)).first;
    }
    return *it->second;
}

MgrDataWriter::File& MgrDataWriter::FileOf(const std::string& key, const std::string& fullPath)
{
    auto it = _files.find(fullPath);
    if (it == _files.end()) {
        auto file = std::make_unique<File>();
        file->fullPath = fullPath;
        file->tempPath = fullPath + ".tmp";
        // The key is the path under its folder; a path handed over otherwise is journaled by its
        // name in the folder that holds it.
        const size_t keyAt = fullPath.size() - std::min(fullPath.size(), key.size());
        if (keyAt > 0 && fullPath.compare(keyAt, std::string::npos, key) == 0 && fullPath[keyAt - 1] == '/') {
            file->folder = &FolderOf(fullPath.substr(0, keyAt - 1));
            file->journalKey = key;
        } else {
            const size_t slash = fullPath.rfind('/');
            file->folder = &FolderOf(slash == std::string::npos ? std::string(".") : fullPath.substr(0, slash));
            file->journalKey = slash == std::string::npos ? fullPath : fullPath.substr(slash + 1);
        }
        it = _files.emplace(fullPath, std::move(file)).first;
    }
    if (it->second->key != key) {
        it->second->key = key;
    }
    return *it->second;
}

std::shared_ptr<const std::string> MgrDataWriter::Buffer(std::string_view text)
{
    // The smallest free buffer that holds the text, else the largest free one, grown.
    std::shared_ptr<std::string>* fits = nullptr;
    std::shared_ptr<std::string>* largest = nullptr;
    for (std::shared_ptr<std::string>& buffer : _buffers) {
        if (buffer.use_count() != 1) {
            continue;
        }
        if (buffer->capacity() >= text.size() && (fits == nullptr || buffer->capacity() < (*fits)->capacity())) {
            fits = &buffer;
        }
        if (largest == nullptr || buffer->capacity() > (*largest)->capacity()) {
            largest = &buffer;
        }
    }
    std::shared_ptr<std::string>* chosen = fits != nullptr ? fits : largest;
    if (chosen == nullptr) {
        chosen = &_buffers.emplace_back(std::make_shared<std::string>());
    }
    (*chosen)->assign(text.data(), text.size());
    return *chosen;
}

void MgrDataWriter::Hand(const std::string& key, const std::string& fullPath, const std::string_view* text)
{
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        File& file = FileOf(key, fullPath);
        Op op{&file, text != nullptr ? Buffer(*text) : nullptr, ++_seq};
        file.newest = op;
        if (_passHeld) {
            // Waits with the rest of its pass.
            if (file.openIndex != kNotPending) {
                _open[file.openIndex] = std::move(op);
            } else {
                file.openIndex = _open.size();
                _open.push_back(std::move(op));
            }
            return;
        }
        if (file.pendingIndex != kNotPending) {
            _pending[file.pendingIndex] = std::move(op);
        } else {
            file.pendingIndex = _pending.size();
            _pending.push_back(std::move(op));
        }
        if (!_thread.joinable()) {
            _thread = std::thread(&MgrDataWriter::Run, this);
        }
    }
    _wake.notify_one();
}

void MgrDataWriter::SealPass()
{
    if (_open.empty()) {
        return;
    }
    for (Op& op : _open) {
        File& file = *op.file;
        file.openIndex = kNotPending;
        if (file.pendingIndex != kNotPending) {
            _pending[file.pendingIndex] = std::move(op);
        } else {
            file.pendingIndex = _pending.size();
            _pending.push_back(std::move(op));
        }
    }
    _open.clear();
    if (!_thread.joinable() && !_stop) {
        _thread = std::thread(&MgrDataWriter::Run, this);
    }
}

void MgrDataWriter::BeginPass()
{
    const std::lock_guard<std::mutex> lock(_mutex);
    _passHeld = true;
}

void MgrDataWriter::EndPass()
{
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        _passHeld = false;
        if (_open.empty()) {
            return;
        }
        SealPass();
    }
    _wake.notify_one();
}

MgrDataWriter::State MgrDataWriter::Newest(const std::string& fullPath, std::shared_ptr<const std::string>* text) const
{
    const std::lock_guard<std::mutex> lock(_mutex);
    const auto it = _files.find(fullPath);
    if (it == _files.end() || !it->second->newest.has_value()) {
        return State::OnDisk;
    }
    const Op& newest = *it->second->newest;
    if (newest.text == nullptr) {
        return State::Deleted;
    }
    if (text != nullptr) {
        *text = newest.text;
    }
    return State::Pending;
}

std::optional<std::vector<MgrDataWriter::JournalEntry>> MgrDataWriter::ParseJournal(std::string_view text)
{
    if (!text.starts_with(kJournalHead)) {
        return std::nullopt;
    }
    std::vector<JournalEntry> entries;
    std::set<std::string_view> keys;
    for (size_t at = kJournalHead.size(); at < text.size();) {
        if (text.substr(at).starts_with("end ")) {
            const uint64_t check = Fnv1a(text.substr(0, at));
            at += 4;
            uint64_t count = 0;
            uint64_t stored = 0;
            if (!ReadNumber(text, at, ' ', count) || count != entries.size() || !ReadNumber(text, at, '\n', stored, 16) ||
                stored != check || at != text.size()) {
                return std::nullopt;
            }
            return entries;
        }
        const char kind = text[at];
        if ((kind != 'w' && kind != 'd') || at + 1 >= text.size() || text[at + 1] != ' ') {
            return std::nullopt;
        }
        at += 2;
        uint64_t keyLength = 0;
        uint64_t textLength = 0;
        const bool sizes = kind == 'w' ? ReadNumber(text, at, ' ', keyLength) && ReadNumber(text, at, '\n', textLength)
                                       : ReadNumber(text, at, '\n', keyLength);
        const uint64_t left = text.size() - at;
        if (!sizes || keyLength > left || textLength > left - keyLength || left - keyLength - textLength < 1) {
            return std::nullopt;
        }
        const std::string_view key = text.substr(at, keyLength);
        at += keyLength;
        JournalEntry entry{std::string(key), std::nullopt};
        if (kind == 'w') {
            entry.text.emplace(text.substr(at, textLength));
            at += textLength;
        }
        // One entry per file, each a key that stays in the folder, never the journal itself.
        if (text[at] != '\n' || !IsPlainKey(key) || key.starts_with(kJournalName) || !keys.insert(key).second) {
            return std::nullopt;
        }
        ++at;
        entries.push_back(std::move(entry));
    }
    return std::nullopt;
}

void MgrDataWriter::AdoptLeftover(Folder& folder, std::vector<JournalEntry>& entries, std::vector<Op>& into, bool batch)
{
    // Older than anything this process handed over: a file in `into`, or pending when `into` is
    // not the batch, keeps its newer text, which goes with the same batch. Any other file is
    // written now, a newer text of it (the held pass's, or one pending behind the batch) after.
    std::vector<Op> adopted;
    for (JournalEntry& entry : entries) {
        File& file = FileOf(entry.key, folder.path + "/" + entry.key);
        const bool newer = std::any_of(into.begin(), into.end(), [&file](const Op& op) { return op.file == &file; }) ||
            (!batch && file.pendingIndex != kNotPending);
        if (newer) {
            continue;
        }
        Op op{&file, entry.text ? std::make_shared<const std::string>(std::move(*entry.text)) : nullptr, ++_seq};
        if (!file.newest.has_value()) {
            file.newest = op;
        }
        adopted.push_back(std::move(op));
    }
    into.insert(into.begin(), std::make_move_iterator(adopted.begin()), std::make_move_iterator(adopted.end()));
}

MgrDataWriter::Recovery MgrDataWriter::Recover(const std::string& folderPath)
{
    Recovery recovery;
    Folder* folder = nullptr;
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        folder = &FolderOf(folderPath);
        if (folder->journalOwned) {
            return recovery;
        }
    }
    // The folder record and its paths never change once made: read here without the lock.
    struct stat info {};
    if (::stat(folder->journalPath.c_str(), &info) != 0) {
        return recovery;
    }
    const std::optional<std::string> raw = ReadWhole(folder->journalPath);
    std::optional<std::vector<JournalEntry>> entries = raw ? ParseJournal(*raw) : std::nullopt;
    if (!entries) {
        recovery.damaged = raw.has_value();
        return recovery;
    }
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        if (folder->journalOwned) {
            return recovery;
        }
        std::vector<Op> adopted;
        AdoptLeftover(*folder, *entries, adopted, false);
        for (Op& op : adopted) {
            op.file->pendingIndex = _pending.size();
            _pending.push_back(std::move(op));
        }
        // Written again by the next batch, under a journal of this writer's.
        folder->journalOwned = true;
        recovery.files = static_cast<int>(adopted.size());
        if (!_pending.empty() && !_thread.joinable()) {
            _thread = std::thread(&MgrDataWriter::Run, this);
        }
    }
    _wake.notify_one();
    return recovery;
}

void MgrDataWriter::WaitIdle()
{
    std::unique_lock<std::mutex> lock(_mutex);
    _idle.wait(lock, [this] { return _pending.empty() && !_busy && !_retry; });
}

std::vector<MgrDataWriter::Failure> MgrDataWriter::TakeFailures()
{
    std::vector<Failure> reported;
    bool retry = false;
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        reported.swap(_failures);
        for (const auto& [path, folder] : _folders) {
            retry = retry || !folder->unsettled.empty();
        }
        if (retry) {
            _retry = true;
            if (!_thread.joinable()) {
                _thread = std::thread(&MgrDataWriter::Run, this);
            }
        }
    }
    if (retry) {
        _wake.notify_one();
    }
    return reported;
}

void MgrDataWriter::SetFlushHook(FlushHook hook)
{
    const std::lock_guard<std::mutex> lock(_mutex);
    _flushHook = std::move(hook);
}

const char* MgrDataWriter::Perform(const Op& op, std::string& reason, const MgrDataWriter::FlushHook& flushHook)
{
    // A file's path never changes once made: read here without the lock.
    const std::string& fullPath = op.file->fullPath;
    std::error_code ec;
    if (op.text == nullptr) {
        fs::remove(fullPath, ec);
        if (ec) {
            reason = ec.message();
            return "delete";
        }
        return nullptr;
    }
    // Written aside, flushed, then renamed over: a crash leaves the old file or the new one whole.
    // The folder is made only when the file cannot be opened without it, so that a write into
    // a folder that is there allocates nothing.
    const std::string& temp = op.file->tempPath;
    const char* failed = WriteFlushRename(temp, fullPath, *op.text, &flushHook);
    if (failed != nullptr && std::strcmp(failed, "open") == 0 && (errno == ENOENT || errno == ENOTDIR)) {
        fs::create_directories(fs::path(fullPath).parent_path(), ec);
        if (ec) {
            reason = ec.message();
            return "folder";
        }
        failed = WriteFlushRename(temp, fullPath, *op.text, &flushHook);
    }
    if (failed != nullptr) {
        reason = std::strerror(errno);
        ::unlink(temp.c_str());
    }
    return failed;
}

void MgrDataWriter::WriteFolderBatch(Folder& folder, std::vector<Op>& ops, std::unique_lock<std::mutex>& lock)
{
    // A journal this writer did not put there was left by a process that ended inside its batch
    // (and no read here took it in): its files go with this batch, or they would be lost with it.
    const bool leftoverPossible = !folder.journalOwned;
    folder.journalOwned = true;
    const FlushHook flushHook = _flushHook;
    lock.unlock();
    if (leftoverPossible) {
        if (const std::optional<std::string> raw = ReadWhole(folder.journalPath)) {
            std::optional<std::vector<JournalEntry>> entries = ParseJournal(*raw);
            lock.lock();
            if (entries) {
                AdoptLeftover(folder, *entries, ops, true);
            } else {
                // Nothing of it can be applied; kept for whoever looks.
                std::string aside = folder.journalPath + ".bad";
                std::error_code ec;
                for (int n = 1; fs::exists(aside, ec); ++n) {
                    aside = folder.journalPath + ".bad" + std::to_string(n);
                }
                fs::rename(folder.journalPath, aside, ec);
                _failures.push_back({std::string(kJournalName), "damaged", ec ? ec.message() : "kept as " + aside});
            }
            lock.unlock();
        }
    }

    _journalText.assign(kJournalHead);
    for (const Op& op : ops) {
        AppendEntry(_journalText, op.file->journalKey, op.text.get());
    }
    EndJournal(_journalText, ops.size());
    const char* failed = WriteFlushRename(folder.journalTemp, folder.journalPath, _journalText, nullptr);
    if (failed != nullptr && std::strcmp(failed, "open") == 0 && errno == ENOENT) {
        std::error_code ec;
        fs::create_directories(folder.path, ec);
        failed = WriteFlushRename(folder.journalTemp, folder.journalPath, _journalText, nullptr);
    }
    if (failed != nullptr) {
        // No file of the batch is touched: all of it waits for the next try.
        const std::string reason = std::strerror(errno);
        ::unlink(folder.journalTemp.c_str());
        lock.lock();
        _failures.push_back({std::string(kJournalName), failed, reason});
        for (Op& op : ops) {
            folder.unsettled.push_back(std::move(op));
        }
        return;
    }
    FlushFolder(folder.path);

    bool allWritten = true;
    std::vector<std::string_view> touched;
    for (const Op& op : ops) {
        std::string reason;
        const char* opFailed = Perform(op, reason, flushHook);
        const std::string& full = op.file->fullPath;
        const std::string_view parent(full.data(), std::min(full.size(), full.rfind('/')));
        if (std::find(touched.begin(), touched.end(), parent) == touched.end()) {
            touched.push_back(parent);
        }
        lock.lock();
        File& file = *op.file;
        const bool current = file.newest.has_value() && file.newest->seq == op.seq;
        if (opFailed != nullptr) {
            _failures.push_back({file.key, opFailed, reason});
            // The journal stays: a restart applies what is still missing.
            folder.unsettled.push_back(op);
            allWritten = false;
        } else if (current) {
            // Its buffer goes back to the main thread's use.
            file.newest.reset();
        }
        lock.unlock();
    }
    if (allWritten) {
        // The files must be there for good before the journal that would redo them goes.
        for (const std::string_view parent : touched) {
            FlushFolder(std::string(parent));
        }
        ::unlink(folder.journalPath.c_str());
    }
    lock.lock();
    if (allWritten) {
        folder.journalOwned = false;
    }
}

void MgrDataWriter::Run()
{
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stop || !_pending.empty() || _retry; });
        if (_pending.empty() && !_retry) {
            // Stopping, with everything written.
            return;
        }
        _retry = false;
        // Swapped: the main thread's list goes on in the batch's old storage, grown here (off
        // the main thread) to hold as many as this batch.
        _batch.swap(_pending);
        if (_pending.capacity() < _batch.capacity()) {
            _pending.reserve(_batch.capacity());
        }
        for (const Op& op : _batch) {
            op.file->pendingIndex = kNotPending;
        }
        _busy = true;
        // Each folder's part as a whole: folders in the order the batch names them, then those
        // with only carried texts.
        std::vector<Folder*> folders;
        for (const Op& op : _batch) {
            if (std::find(folders.begin(), folders.end(), op.file->folder) == folders.end()) {
                folders.push_back(op.file->folder);
            }
        }
        for (const auto& [path, folder] : _folders) {
            if (!folder->unsettled.empty() && std::find(folders.begin(), folders.end(), folder.get()) == folders.end()) {
                folders.push_back(folder.get());
            }
        }
        for (Folder* folder : folders) {
            _folderOps.clear();
            // Carried texts first (they are older), unless the batch holds a newer one.
            for (Op& carried : folder->unsettled) {
                const bool replaced = std::any_of(
                    _batch.begin(), _batch.end(), [&carried](const Op& op) { return op.file == carried.file; });
                if (!replaced) {
                    _folderOps.push_back(std::move(carried));
                }
            }
            folder->unsettled.clear();
            for (const Op& op : _batch) {
                if (op.file->folder == folder) {
                    _folderOps.push_back(op);
                }
            }
            WriteFolderBatch(*folder, _folderOps, lock);
        }
        _folderOps.clear();
        _batch.clear();
        _busy = false;
        if (_pending.empty() && !_retry) {
            _idle.notify_all();
        }
    }
}

} // namespace Game
