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
    _newest = parent._newest;
    _flushHook = parent._flushHook;
    _seq = parent._seq;
    for (const auto& [path, op] : _newest) {
        _pendingIndex[path] = _pending.size();
        _pending.push_back(op);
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

void MgrDataWriter::Write(const std::string& key, const std::string& fullPath, std::string text)
{
    Hand(Op{key, fullPath, std::make_shared<const std::string>(std::move(text)), 0});
}

void MgrDataWriter::Delete(const std::string& key, const std::string& fullPath) { Hand(Op{key, fullPath, nullptr, 0}); }

void MgrDataWriter::Hand(Op op)
{
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        op.seq = ++_seq;
        _newest[op.fullPath] = op;
        if (const auto it = _pendingIndex.find(op.fullPath); it != _pendingIndex.end()) {
            _pending[it->second] = std::move(op);
        } else {
            _pendingIndex[op.fullPath] = _pending.size();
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
    const auto it = _newest.find(fullPath);
    if (it == _newest.end()) {
        return State::OnDisk;
    }
    if (it->second.text == nullptr) {
        return State::Deleted;
    }
    if (text != nullptr) {
        *text = it->second.text;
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
            const auto newest = _newest.find(failed.op.fullPath);
            const bool replaced = newest == _newest.end() || newest->second.seq != failed.op.seq;
            if (!replaced && !_pendingIndex.contains(failed.op.fullPath)) {
                _pendingIndex[failed.op.fullPath] = _pending.size();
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
    std::error_code ec;
    if (op.text == nullptr) {
        fs::remove(op.fullPath, ec);
        if (ec) {
            reason = ec.message();
            return "delete";
        }
        return nullptr;
    }
    fs::create_directories(fs::path(op.fullPath).parent_path(), ec);
    if (ec) {
        reason = ec.message();
        return "folder";
    }
    // Written aside, flushed, then renamed over: a crash leaves the old file or the new one whole.
    const std::string temp = op.fullPath + ".tmp";
    const char* failed = WriteFlushRename(temp, op.fullPath, *op.text, flushHook);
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
        std::vector<Op> batch = std::move(_pending);
        _pending.clear();
        _pendingIndex.clear();
        _busy = true;
        const FlushHook flushHook = _flushHook;
        for (const Op& op : batch) {
            lock.unlock();
            std::string reason;
            const char* failed = Perform(op, reason, flushHook);
            lock.lock();
            const auto newest = _newest.find(op.fullPath);
            const bool current = newest != _newest.end() && newest->second.seq == op.seq;
            if (failed != nullptr) {
                _failures.push_back({op, {op.key, failed, reason}});
            } else if (current) {
                _newest.erase(newest);
            }
        }
        _busy = false;
        if (_pending.empty()) {
            _idle.notify_all();
        }
    }
}

} // namespace Game
