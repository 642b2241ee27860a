#pragma once
// HTTP exchanges for the game's online services. A transfer runs inside the frame loop: the
// engine polls every running transfer once per frame without blocking, so requests start,
// progress and complete on the main thread and the game never sees a thread of its own.
//   auto req = Engine::WebRequest::Post(url, body);
//   req->SetRequestHeader("Authorization", token);
//   co_await req->SendWebRequest();
//   if (req->result() == Engine::WebRequest::Result::Success) { use(req->text()); }
#include "engine/AsyncOperation.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError };

    static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType = "application/json");
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    void SetRequestHeader(std::string name, std::string value);
    // Whole seconds of wall time the transfer may take before it fails; 0 waits forever.
    void SetTimeout(int seconds) { _timeoutSeconds = seconds; }
    // The largest answer taken in; a longer one fails the transfer rather than fill memory.
    void SetMaxResponseBytes(size_t bytes) { _maxResponseBytes = bytes; }

    // Starts the transfer once; the operation is done when the transfer ended either way.
    AsyncOperationPtr SendWebRequest();

    bool isDone() const;
    Result result() const { return _result; }
    // The transport's error text, or the HTTP status line for a protocol error.
    const std::string& error() const { return _error; }
    long responseCode() const { return _responseCode; }
    // The response body as received.
    const std::string& text() const { return _text; }

    // For the frame loop: advances every running transfer without blocking.
    static void PollAll();
    static size_t RunningCount();

private:
    WebRequest() = default;
    void Finish(int curlCode);
    static size_t OnData(char* data, size_t size, size_t count, void* self);

    std::string _url;
    std::string _body;
    std::string _contentType;
    std::vector<std::pair<std::string, std::string>> _headers;
    int _timeoutSeconds = 30;
    size_t _maxResponseBytes = SIZE_MAX;
    bool _tooLarge = false;
    void* _easy = nullptr;
    void* _headerList = nullptr;
    AsyncOperationPtr _operation;
    Result _result = Result::InProgress;
    std::string _error;
    long _responseCode = 0;
    std::string _text;
};

} // namespace Engine
