#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the tests of the online services. It answers each
// request with whatever the test's handler returns; the handler runs on the server's thread.
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace TestSupport {

class LocalHttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers; // names in lower case
        std::string body;
    };
    struct Response {
        int status = 200;
        std::string body;
    };
    using Handler = std::function<Response(const Request&)>;

    explicit LocalHttpServer(Handler handler);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return _port; }
    // "http://127.0.0.1:<port>/"
    std::string baseUrl() const;
    std::vector<Request> requests() const;
    size_t requestCount() const;
    void SetHandler(Handler handler);

private:
    void Run();
    void Serve(int client);

    int _listen = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    mutable std::mutex _mutex;
    Handler _handler;
    std::vector<Request> _requests;
    std::thread _thread;
};

// Runs frames of 1/60 s until done() holds, letting the wall clock move a little between frames
// so that a transfer to the local server can progress; false when maxFrames ran out first.
bool FramesUntil(const std::function<bool()>& done, int maxFrames = 600);

} // namespace TestSupport
