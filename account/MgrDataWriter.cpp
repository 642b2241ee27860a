#include "account/MgrDataWriter.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace Game {

namespace fs = std::filesystem;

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
const char* WriteFlushRename(const std::string& temp, const std::string& full, const std::string& content,
    const MgrDataWriter::FlushHook& flushHook)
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
    if (flushHook) {
        flushHook(full);
    }
    if (::close(fd) != 0) {
        return "close";
    }
    if (::rename(temp.c_str(), full.c_str()) != 0) {
        return "rename";
    }
    return nullptr;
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

void MgrDataWriter::TakeOver(const MgrDataWriter& parent)
{
    // Runs in the child with the parent's lock held by the fork: its state is consistent.
    _flushHook = parent._flushHook;
    _seq = parent._seq;
    for (const auto& [path, theirs] : parent._files) {
        auto mine = std::make_unique<File>();
        mine->key = theirs->key;
        mine->fullPath = theirs->fullPath;
        mine->tempPath = theirs->tempPath;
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

MgrDataWriter::File& MgrDataWriter::FileOf(const std::string& key, const std::string& fullPath)
{
    auto it = _files.find(fullPath);
    if (it == _files.end()) {
        auto file = std::make_unique<File>();
        file->fullPath = fullPath;
        file->tempPath = fullPath + ".tmp";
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

void MgrDataWriter::WaitIdle()
{
    std::unique_lock<std::mutex> lock(_mutex);
    _idle.wait(lock, [this] { return _pending.empty() && !_busy; });
}

std::vector<MgrDataWriter::Failure> MgrDataWriter::TakeFailures()
{
    std::vector<Failure> reported;
    bool retried = false;
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        for (FailedOp& failed : _failures) {
            reported.push_back(std::move(failed.failure));
            File& file = *failed.op.file;
            const bool replaced = !file.newest.has_value() || file.newest->seq != failed.op.seq;
            if (!replaced && file.pendingIndex == kNotPending) {
                file.pendingIndex = _pending.size();
                _pending.push_back(std::move(failed.op));
                retried = true;
            }
        }
        _failures.clear();
    }
    if (retried) {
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
    const char* failed = WriteFlushRename(temp, fullPath, *op.text, flushHook);
    if (failed != nullptr && std::strcmp(failed, "open") == 0 && (errno == ENOENT || errno == ENOTDIR)) {
        fs::create_directories(fs::path(fullPath).parent_path(), ec);
        if (ec) {
            reason = ec.message();
            return "folder";
        }
        failed = WriteFlushRename(temp, fullPath, *op.text, flushHook);
    }
    if (failed != nullptr) {
        reason = std::strerror(errno);
        ::unlink(temp.c_str());
    }
    return failed;
}

void MgrDataWriter::Run()
{
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stop || !_pending.empty(); });
        if (_pending.empty()) {
            // Stopping, with everything written.
            return;
        }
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
        const FlushHook flushHook = _flushHook;
        for (const Op& op : _batch) {
            lock.unlock();
            std::string reason;
            const char* failed = Perform(op, reason, flushHook);
            lock.lock();
            File& file = *op.file;
            const bool current = file.newest.has_value() && file.newest->seq == op.seq;
            if (failed != nullptr) {
                _failures.push_back({op, {file.key, failed, reason}});
            } else if (current) {
                // Its buffer goes back to the main thread's use.
                file.newest.reset();
            }
        }
        _batch.clear();
        _busy = false;
        if (_pending.empty()) {
            _idle.notify_all();
        }
    }
}

} // namespace Game
