/*
 * Runs HTTP POST transfers through one shared curl multi handle, driven from the frame loop.
 * SendWebRequest sets up a curl handle, adds it to the multi handle and lists the request as
 * running. PollAll, hooked to the frame start, moves the transfers on and passes the ended ones to
 * Finish. Finish stores the result first and completes the operation last, so whoever waits on it
 * reads final values.
 */
#include "engine/WebRequest.h"

#include "engine/Runtime.h"

#include <curl/curl.h>

#include <algorithm>

namespace Engine {

namespace {
struct WebState {
    CURLM* multi = nullptr;
    bool hooked = false;
    bool polling = false;
    // Running transfers stay alive until they end, whoever else holds them.
    std::vector<std::shared_ptr<WebRequest>> running;
};
// Allocated once and not deleted, so a request destroyed during program exit can still reach it
// from its destructor.
WebState& S()
{
    static WebState* state = new WebState();
    return *state;
}
CURLM* Multi()
{
    WebState& s = S();
    if (s.multi == nullptr) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        s.multi = curl_multi_init();
    }
    // A flag of its own keeps the hook from being added twice if creating the multi handle failed
    // and is tried again.
    if (!s.hooked) {
        s.hooked = true;
        Runtime::AddHook(HookPhase::FrameStart, [] { WebRequest::PollAll(); });
    }
    return s.multi;
}
} // namespace

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType)
{
    std::shared_ptr<WebRequest> req(new WebRequest());
    req->_url = std::move(url);
    req->_body = std::move(body);
    req->_contentType = std::move(contentType);
    return req;
}

WebRequest::~WebRequest()
{
    if (_easy != nullptr) {
        if (S().multi != nullptr) {
            curl_multi_remove_handle(S().multi, static_cast<CURL*>(_easy));
        }
        curl_easy_cleanup(static_cast<CURL*>(_easy));
    }
    // curl does not copy the header list, so it has to outlive the easy handle and is freed after
    // it.
    curl_slist_free_all(static_cast<curl_slist*>(_headerList));
}

void WebRequest::SetRequestHeader(std::string name, std::string value)
{
    // Names are compared exactly, case included; a repeated name replaces the earlier value.
    for (auto& header : _headers) {
        if (header.first == name) {
            header.second = std::move(value);
            return;
        }
    }
    _headers.emplace_back(std::move(name), std::move(value));
}

bool WebRequest::isDone() const { return _result != Result::InProgress; }

size_t WebRequest::OnData(char* data, size_t size, size_t count, void* self)
{
    auto* request = static_cast<WebRequest*>(self);
    const size_t n = size * count;
    // Comparing with the room left avoids overflowing a sum. With a limit of 10 and 8 bytes held,
    // a chunk of 3 exceeds the 2 left and is refused whole.
    if (n > request->_maxResponseBytes - request->_text.size()) {
        request->_tooLarge = true;
        return 0; // the transfer stops with a write error
    }
    request->_text.append(data, n);
    return n;
}

AsyncOperationPtr WebRequest::SendWebRequest()
{
    // A second call gets the same operation, even after the transfer has ended; a request is not
    // sent twice.
    if (_operation) {
        return _operation;
    }
    _operation = std::make_shared<AsyncOperation>();
    CURLM* multi = Multi();
    CURL* easy = curl_easy_init();
    if (easy == nullptr) {
        _result = Result::ConnectionError;
        _error = "Cannot create the transfer";
        _operation->Complete();
        return _operation;
    }
    _easy = easy;
    curl_slist* list = nullptr;
    list = curl_slist_append(list, ("Content-Type: " + _contentType).c_str());
    for (const auto& [name, value] : _headers) {
        list = curl_slist_append(list, (name + ": " + value).c_str());
    }
    // No "Expect: 100-continue" round trip for small bodies.
    list = curl_slist_append(list, "Expect:");
    _headerList = list;

    curl_easy_setopt(easy, CURLOPT_URL, _url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // The size must be set before COPYPOSTFIELDS, which copies that many bytes; without it curl
    // would stop at the first zero byte.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(_body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, _body.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // PollAll reads this pointer back to find the request an ended handle belongs to.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(_timeoutSeconds));
    // Connecting gets at most 10 seconds of the total: a timeout of 30 gives 10, one of 4 gives 4.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(std::min(_timeoutSeconds, 10)));

    const CURLMcode added = curl_multi_add_handle(multi, easy);
    if (added != CURLM_OK) {
        _result = Result::ConnectionError;
        _error = curl_multi_strerror(added);
        _operation->Complete();
        return _operation;
    }
    // Must come before PollAll, which returns at once when nothing is listed and looks up owners
    // in this list.
    S().running.push_back(shared_from_this());
    // The first step (connect) starts at once; the rest comes with the frames.
    PollAll();
    return _operation;
}

void WebRequest::Finish(int curlCode)
{
    curl_multi_remove_handle(S().multi, static_cast<CURL*>(_easy));
    if (curlCode != CURLE_OK) {
        _result = Result::ConnectionError;
        _error = _tooLarge ? "answer larger than " + std::to_string(_maxResponseBytes) + " bytes"
                           : std::string(curl_easy_strerror(static_cast<CURLcode>(curlCode)));
        if (_tooLarge) {
            _text.clear();
        }
    } else {
        curl_easy_getinfo(static_cast<CURL*>(_easy), CURLINFO_RESPONSE_CODE, &_responseCode);
        // A 404 becomes ProtocolError with its body kept in the text; a 302 counts as Success, as
        // curl does not follow redirects by default.
        if (_responseCode >= 400) {
            _result = Result::ProtocolError;
            _error = "HTTP/1.1 " + std::to_string(_responseCode);
        } else {
            _result = Result::Success;
        }
    }
    curl_easy_cleanup(static_cast<CURL*>(_easy));
    _easy = nullptr;
    _operation->SetProgress(1.0f);
    _operation->Complete();
}

void WebRequest::PollAll()
{
    WebState& s = S();
    // A completion callback that starts a transfer must not re-enter the poll.
    if (s.multi == nullptr || s.running.empty() || s.polling) {
        return;
    }
    s.polling = true;
    int stillRunning = 0;
    curl_multi_perform(s.multi, &stillRunning);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(s.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) {
            continue;
        }
        void* owner = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &owner);
        // Copied now because the message is no longer valid once Finish removes the handle.
        const CURLcode code = msg->data.result;
        auto it = std::find_if(
            s.running.begin(), s.running.end(), [owner](const auto& r) { return r.get() == owner; });
        if (it == s.running.end()) {
            continue;
        }
        // Keep it alive through its completion callbacks.
        std::shared_ptr<WebRequest> done = *it;
        // Erased before Finish because a completion callback may start a transfer, and its
        // push_back would invalidate the iterator.
        s.running.erase(it);
        done->Finish(code);
    }
    s.polling = false;
}

size_t WebRequest::RunningCount() { return S().running.size(); }

} // namespace Engine
