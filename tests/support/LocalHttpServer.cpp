/*
 * Serves HTTP requests one at a time on a background thread, over a loopback socket with a port
 * picked by the system. Run waits for connections, and Serve reads one request, records it, asks
 * the handler and writes the reply. The test thread reads the record or swaps the handler under
 * the same mutex. FramesUntil is the test's side of the exchange: it runs frames while giving the
 * server thread real time to answer.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/Runtime.h"

#include <algorithm>
#include <chrono>
#include <cctype>
#include <stdexcept>

namespace TestSupport {

LocalHttpServer::LocalHttpServer(Handler handler) : _handler(std::move(handler))
{
    _listen = ::socket(AF_INET, SOCK_STREAM, 0);
    if (_listen < 0) {
        throw std::runtime_error("LocalHttpServer: socket failed");
    }
    const int yes = 1;
    ::setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system for a free port, so parallel tests do not collide; getsockname below
    // reads back which one it was.
    addr.sin_port = 0;
    if (::bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || ::listen(_listen, 16) != 0) {
        ::close(_listen);
        throw std::runtime_error("LocalHttpServer: bind failed");
    }
    socklen_t len = sizeof(addr);
    ::getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len);
    _port = ntohs(addr.sin_port);
    // Started last, when the socket listens and the port is known, since Run uses the members at
    // once.
    _thread = std::thread([this] { Run(); });
}

LocalHttpServer::~LocalHttpServer()
{
    // The order matters: the flag ends the loop, join waits for a request still being served, and
    // only then is the socket closed, so the thread never polls a closed descriptor.
    _stop = true;
    _thread.join();
    ::close(_listen);
}

std::string LocalHttpServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

std::vector<LocalHttpServer::Request> LocalHttpServer::requests() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    // Returns a copy, so the caller can go through it while the server adds more.
    return _requests;
}

size_t LocalHttpServer::requestCount() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _requests.size();
}

void LocalHttpServer::SetHandler(Handler handler)
{
    std::lock_guard<std::mutex> lock(_mutex);
    // Takes effect from the next request that fetches its handler; one already running keeps its
    // own copy.
    _handler = std::move(handler);
}

void LocalHttpServer::Run()
{
    while (!_stop) {
        pollfd pfd{_listen, POLLIN, 0};
        // The 20 ms limit lets the loop notice the stop flag even when nobody connects.
        if (::poll(&pfd, 1, 20) <= 0) {
            continue;
        }
        const int client = ::accept(_listen, nullptr, nullptr);
        if (client >= 0) {
            Serve(client);
            ::close(client);
        }
    }
}

namespace {
// Appends whatever bytes have arrived, at most 4096 per call. False means two seconds of silence,
// a closed connection or an error, and the caller then drops the request.
bool ReadMore(int fd, std::string& buffer)
{
    pollfd pfd{fd, POLLIN, 0};
    if (::poll(&pfd, 1, 2000) <= 0) {
        return false;
    }
    char chunk[4096];
    const ssize_t n = ::recv(fd, chunk, sizeof(chunk), 0);
    if (n <= 0) {
        return false;
    }
    buffer.append(chunk, static_cast<size_t>(n));
    return true;
}
} // namespace

void LocalHttpServer::Serve(int client)
{
    std::string buffer;
    size_t headerEnd = std::string::npos;
    // The headers may arrive in several pieces, so reading goes on until the blank line that ends
    // them.
    while ((headerEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
        if (!ReadMore(client, buffer)) {
            return;
        }
    }
    Request req;
    const std::string head = buffer.substr(0, headerEnd);
    size_t lineEnd = head.find("\r\n");
    const std::string first = head.substr(0, lineEnd);
    const size_t sp1 = first.find(' ');
    const size_t sp2 = first.find(' ', sp1 + 1);
    req.method = first.substr(0, sp1);
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path is the 2 characters from index
    // 4: "/a".
    req.path = first.substr(sp1 + 1, sp2 - sp1 - 1);
    size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
    while (pos < head.size()) {
        size_t end = head.find("\r\n", pos);
        if (end == std::string::npos) {
            end = head.size();
        }
        const std::string line = head.substr(pos, end - pos);
        const size_t colon = line.find(':');
        if (colon != std::string::npos) {
            std::string name = line.substr(0, colon);
            // Header names ignore case in HTTP, so "Content-Length" is stored as "content-length",
            // the key looked up below. A repeated header keeps its last value.
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            size_t v = colon + 1;
            while (v < line.size() && line[v] == ' ') {
                ++v;
            }
            req.headers[name] = line.substr(v);
        }
        pos = end + 2;
    }
    size_t length = 0;
    if (auto it = req.headers.find("content-length"); it != req.headers.end()) {
        length = std::stoul(it->second);
    }
    // Part of the body may have come with the headers; the loop reads the rest up to the declared
    // length. Without that header the length is 0 and nothing more is awaited.
    req.body = buffer.substr(headerEnd + 4);
    while (req.body.size() < length) {
        if (!ReadMore(client, req.body)) {
            return;
        }
    }
    Handler handler;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Recorded before the handler runs, so a request counts even while its answer is still
        // being made.
        _requests.push_back(req);
        handler = _handler;
    }
    // Called on a copy with the mutex released, so a handler may itself use requests() or
    // SetHandler without a deadlock. An empty handler answers 404.
    const Response rep = handler ? handler(req) : Response{404, ""};
    const std::string out = "HTTP/1.1 " + std::to_string(rep.status) + (rep.status < 400 ? " OK" : " Error") +
        "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(rep.body.size()) +
        "\r\nConnection: close\r\n\r\n" + rep.body;
    size_t sent = 0;
    while (sent < out.size()) {
        // One call may send just part of the reply, hence the loop. MSG_NOSIGNAL turns a vanished
        // client into an error return instead of a signal that would end the test process.
        const ssize_t n = ::send(client, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return;
        }
        sent += static_cast<size_t>(n);
    }
}

bool FramesUntil(const std::function<bool()>& done, int maxFrames)
{
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) {
            return true;
        }
        Engine::Runtime::RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A last check after the final frame, so a result that this frame brought still counts. With
    // maxFrames at 0 this is the only check.
    return done();
}

} // namespace TestSupport
