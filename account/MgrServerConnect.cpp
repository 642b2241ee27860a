/*
 * Logs the client in to its server, sends queued requests one at a time and checks every address
 * before anything goes out. A request is turned into text and queued, then one queue run takes the
 * request lock, logs in if no usable token is held, posts the head and removes it once a good
 * answer arrives. Login and requests have separate time-based locks, so a queue run can wait for a
 * login while it holds its own. Tokens, parameters and save contents in JSON objects are blanked
 * before they are logged. In offline mode the same path runs, but it completes locally.
 */
#include "account/MgrServerConnect.h"

#include "account/MgrData.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/RuntimeShutdown.h"
#include "engine/Time.h"
#include "engine/WebRequest.h"
#include "framework/core/QvMain.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Game {

namespace {
// Held while the server is switched off; never sent anywhere.
constexpr const char* kOfflineToken = "lamp_offset";
// A lock is a point in time, not a flag: taken at 100.0 it holds until 160.0 and then lapses by
// itself, so an exchange that never returns can't block the callers behind it for good.
constexpr float kLockSeconds = 60.0f;
constexpr int kLockPollMs = 100;
constexpr const char* kLoginPath = "login";
constexpr const char* kRequestPath = "request";

std::optional<bool>& OfflineOverride()
{
    // Empty means that nobody has overridden the build's setting, which is different from an
    // override of false.
    static std::optional<bool> value;
    return value;
}

float Now() { return Engine::Time::realtimeSinceStartup(); }

constexpr size_t kDefaultMaxAnswerBytes = 16u * 1024u * 1024u;

bool IsLoopbackIPv4(std::string_view host)
{
    int parts = 0;
    int first = -1;
    size_t at = 0;
    while (at <= host.size()) {
        const size_t dot = std::min(host.find('.', at), host.size());
        const std::string_view part = host.substr(at, dot - at);
        // Limiting a part to three digits also keeps std::stoi below from throwing on overflow or
        // on text that is no number.
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string_view::npos) {
            return false;
        }
        const int value = std::stoi(std::string(part));
        if (value > 255) {
            return false;
        }
        first = parts == 0 ? value : first;
        ++parts;
        at = dot + 1;
    }
    return parts == 4 && first == 127;
}

std::string Lower(std::string_view text)
{
    // The lambda takes an unsigned char because std::tolower is undefined for negative char
    // values.
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Invalid UTF-8 is replaced in the output instead of making dump throw, so odd bytes in a text
// can't break a request or a log line.
std::string Dump(const Engine::Json& j) { return j.dump(-1, ' ', false, Engine::Json::error_handler_t::replace); }
} // namespace

bool MgrServerConnect::IsServerOffline() { return OfflineOverride().value_or(Server_Offline); }
void MgrServerConnect::SetServerOffline(bool offline)
{
    // A switch for one runtime: the next one starts from the build's setting again.
    if (!OfflineOverride().has_value()) {
        // Registered only while no override exists, so repeated switching within one runtime adds
        // a single reset.
        Engine::AtRuntimeShutdown([] { OfflineOverride().reset(); });
    }
    OfflineOverride() = offline;
}

std::string MgrServerConnect::ServerAddr()
{
    // A missing or non-string setting becomes an empty address, which IsServerAddrAllowed refuses
    // because it has no scheme.
    const Engine::Json addr = Engine::Application::Setting(ServerAddrSetting);
    return addr.is_string() ? addr.get<std::string>() : std::string();
}

bool MgrServerConnect::IsServerAddrAllowed(std::string_view addr)
{
    // The scheme and host are compared in lower case. The views hostOf returns point into this
    // string, so it must outlive them.
    const std::string lower = Lower(addr);
    // The host of the authority; none when the authority names a user ("a@b": the host is b).
    const auto hostOf = [&](size_t schemeLength) {
        const std::string_view rest = std::string_view(lower).substr(schemeLength);
        const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
        if (authority.find('@') != std::string_view::npos) {
            return std::string_view();
        }
        // An IPv6 host contains colons itself, so it is cut at the bracket, not at the first
        // colon: "[::1]:8080" gives "[::1]". Text after the bracket that doesn't start a port
        // makes the host empty.
        if (authority.starts_with("[")) {
            const size_t close = authority.find(']');
            const bool whole = close != std::string_view::npos &&
                (close + 1 == authority.size() || authority[close + 1] == ':');
            return whole ? authority.substr(0, close + 1) : std::string_view();
        }
        return authority.substr(0, authority.find(':'));
    };
    // Any named host will do over https. The 8 here and the 7 below are the lengths of the two
    // scheme prefixes.
    if (lower.starts_with("https://")) {
        return !hostOf(8).empty();
    }
    // Plain text only to this machine (tests and local servers): a token never travels in clear.
    if (lower.starts_with("http://")) {
        const std::string_view host = hostOf(7);
        return host == "localhost" || host == "[::1]" || IsLoopbackIPv4(host);
    }
    return false;
}

size_t MgrServerConnect::MaxAnswerBytes()
{
    const Engine::Json value = Engine::Application::Setting(MaxAnswerBytesSetting);
    // Zero, negative and non-integer settings fall back to the default of 16777216 bytes, so a bad
    // setting can't remove the cap.
    if (value.is_number_integer() && value.get<int64_t>() > 0) {
        return static_cast<size_t>(value.get<int64_t>());
    }
    return kDefaultMaxAnswerBytes;
}

bool MgrServerConnect::IsLogined() const
{
    // The offline sentinel does not count once the server is on: it must never be sent.
    return _connectToken.has_value() && (IsServerOffline() || *_connectToken != kOfflineToken);
}

std::string MgrServerConnect::BuildRequestText(
    const std::string& logicPath, const std::string& funcName, const Engine::Json& params)
{
    Engine::Json record = Engine::Json::object();
    record["logicPath"] = logicPath;
    record["funcName"] = funcName;
    // Anything but an array is dropped and sent as an empty array, so callers must wrap even a
    // single parameter.
    record["params"] = params.is_array() ? params : Engine::Json::array();
    return Dump(record);
}

std::optional<MgrServerConnect::ServerResponseInfo> MgrServerConnect::ParseResponse(const std::string& text)
{
    const Engine::Json j = Engine::ParseJson(text);
    if (j.is_discarded() || !j.is_object()) {
        return std::nullopt;
    }
    try {
        // The conversion throws when a field has the wrong type; the catch turns that into none,
        // so callers have one failure case to handle.
        return j.get<ServerResponseInfo>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string MgrServerConnect::RedactForLog(const std::string& text)
{
    Engine::Json j = Engine::ParseJson(text);
    // Text that is not a JSON object, such as a transport error, is returned unchanged.
    if (j.is_discarded() || !j.is_object()) {
        return text;
    }
    // A null token is left visible, so the log still shows that the answer carried none.
    if (j.contains("token") && !j["token"].is_null()) {
        j["token"] = "<redacted>";
    }
    // Blanked as a whole, because the login request carries the account name in its parameters.
    if (j.contains("params")) {
        j["params"] = "<redacted>";
    }
    if (auto it = j.find("dataList"); it != j.end() && it->is_array()) {
        for (auto& entry : *it) {
            if (entry.is_object() && entry.contains("content")) {
                // Only the content goes; the path stays, so the log still tells which saves were
                // in the answer.
                entry["content"] = "<redacted>";
            }
        }
    }
    return Dump(j);
}

Engine::Task<> MgrServerConnect::DoLogin(std::function<void(bool)> callBack)
{
    // Nothing suspends between leaving this loop and taking the lock, so of several waiting
    // coroutines one gets it and the others see the new time and keep polling.
    while (_loginLockTime > Now()) {
        const Engine::Delay poll{kLockPollMs};
        co_await poll;
    }
    _loginLockTime = Now() + kLockSeconds;
    // Asked again under the lock: a caller that waited for another login finds its token here and
    // sends nothing.
    if (!IsLogined()) {
        if (IsServerOffline()) {
            _tokenSeq = 1;
            _connectToken = kOfflineToken;
            _loginListener.Invoke(ServerResponseInfo{});
        } else {
            Engine::Json params = Engine::Json::array();
            params.push_back(GetDeviceAccName());
            HttpCallback done = [this](bool ok, const std::string& text) { OnLoginResponse(ok, text); };
            Engine::Task<> exchange =
                DoHttpRequest(ServerAddr() + kLoginPath, {}, BuildRequestText("Server_QNMgr", "Login", params), std::move(done));
            co_await exchange;
        }
    }
    // Released before the callback, so a callback that starts another login doesn't have to wait
    // for the lock to lapse.
    _loginLockTime = 0.0f;
    if (callBack) {
        callBack(IsLogined());
    }
}

void MgrServerConnect::OnLoginResponse(bool ok, const std::string& text)
{
    if (!ok) {
        Engine::Debug::LogError("DoLogin with failed " + text);
        return;
    }
    const std::optional<ServerResponseInfo> parsed = ParseResponse(text);
    if (!parsed) {
        Engine::Debug::LogError("DoLogin wrong response format");
        return;
    }
    const ServerResponseInfo& info = *parsed;
    if (!info.errDesc.empty()) {
        Engine::Debug::LogError("DoLogin failed " + info.errDesc);
        return;
    }
    // An answer without a token is a failed login: nothing of it is taken in.
    if (!info.token || info.token->empty()) {
        Engine::Debug::LogError("DoLogin answer without token");
        _connectToken.reset();
        return;
    }
    Engine::Debug::Log("DoLogin response " + RedactForLog(text));
    _tokenSeq = 1;
    // Stored before the listeners run, so a listener that asks IsLogined gets true.
    _connectToken = *info.token;
    _loginListener.Invoke(info);
}

Engine::Task<> MgrServerConnect::DoRequest(
    std::string logicPath, std::string funcName, Engine::Json params, RequestCallback callBack)
{
    // Shared because the queue and the pending answer both hold the request; either may let go
    // first.
    auto request = std::make_shared<RequestInfo>();
    request->content = BuildRequestText(logicPath, funcName, params);
    request->callBack = std::move(callBack);
    _reqList.push_back(std::move(request));
    // One run handles one head, which is this request only when nothing older is still queued.
    Engine::Task<> run = internalDoRequest();
    co_await run;
}

Engine::Task<> MgrServerConnect::internalDoRequest()
{
    while (_reqLockTime > Now()) {
        const Engine::Delay poll{kLockPollMs};
        co_await poll;
    }
    _reqLockTime = Now() + kLockSeconds;
    Engine::Task<> run = _doRequest();
    co_await run;
    _reqLockTime = 0.0f;
}

Engine::Task<> MgrServerConnect::_doRequest()
{
    if (_reqList.empty()) {
        co_return;
    }
    // Kept as a shared pointer, since the queue may change while the login below is awaited.
    std::shared_ptr<RequestInfo> head = _reqList.front();
    if (!IsLogined()) {
        Engine::Task<> login = DoLogin();
        co_await login;
    }
    // On a failed login the request is reported but stays at the head, so a later run tries it
    // again.
    if (!IsLogined()) {
        Engine::Debug::LogError("DoRequest " + RedactForLog(head->content) + " with login failed");
        if (head->callBack) {
            head->callBack(std::string("login failed"));
        }
        co_return;
    }
    if (IsServerOffline()) {
        _reqList.erase(_reqList.begin());
        if (head->callBack) {
            head->callBack(std::nullopt);
        }
        co_return;
    }
    // Named, not temporaries: the compiler mishandles temporaries that live across a co_await.
    const std::string token = *_connectToken;
    HttpInit init = [token](Engine::WebRequest& req) { req.SetRequestHeader("Authorization", token); };
    HttpCallback done = [this, head](bool ok, const std::string& text) { OnRequestResponse(head, ok, text); };
    Engine::Task<> exchange = DoHttpRequest(ServerAddr() + kRequestPath, std::move(init), head->content, std::move(done));
    co_await exchange;
}

void MgrServerConnect::OnRequestResponse(const std::shared_ptr<RequestInfo>& request, bool ok, const std::string& text)
{
    const std::string shown = RedactForLog(request->content);
    // Failures report through the callback and leave the queue as it is.
    auto fail = [&](const std::string& why) {
        Engine::Debug::LogError("DoRequest " + shown + why);
        if (request->callBack) {
            request->callBack(std::string("request failed"));
        }
    };
    if (!ok) {
        fail(" with failed " + text);
        return;
    }
    const std::optional<ServerResponseInfo> parsed = ParseResponse(text);
    if (!parsed) {
        fail(" wrong response format");
        return;
    }
    const ServerResponseInfo& info = *parsed;
    if (!info.errDesc.empty()) {
        if (info.errDesc == "not logined") {
            // Dropping the token makes the next run log in again before it sends the head that is
            // still queued.
            _connectToken.reset();
        }
        fail(" failed " + info.errDesc);
        return;
    }
    Engine::Debug::Log("DoRequest response " + RedactForLog(text));
    // If the request lock lapsed, a second run may have sent the same head. The first good answer
    // removes it; a later one finds another head or none and does nothing, so success is reported
    // once. Removal comes before the callback, which therefore sees the queue without this
    // request.
    if (!_reqList.empty() && _reqList.front() == request) {
        _reqList.erase(_reqList.begin());
        if (request->callBack) {
            request->callBack(std::nullopt);
        }
    }
}

Engine::Task<> MgrServerConnect::DoHttpRequest(std::string url, HttpInit initFunc, std::string content, HttpCallback callBack)
{
    // The parameters are taken by value because a coroutine outlives its caller's temporaries once
    // it suspends.
    if (IsServerOffline()) {
        if (callBack) {
            callBack(true, "");
        }
        co_return;
    }
    const std::string addr = ServerAddr();
    if (!IsServerAddrAllowed(addr)) {
        // A broken installation, as a broken table: nothing is sent, the token least of all.
        QV::QvMain::QuitGame("serverAddr " + addr + " is not an https address (plain http only to this machine)");
        // The caller still gets its answer, so code waiting on the callback can finish.
        if (callBack) {
            callBack(false, "serverAddr not allowed");
        }
        co_return;
    }
    auto req = Engine::WebRequest::Post(std::move(url), std::move(content));
    req->SetMaxResponseBytes(MaxAnswerBytes());
    // Headers have to be set before the request is sent.
    if (initFunc) {
        initFunc(*req);
    }
    const Engine::AsyncOperationPtr sending = req->SendWebRequest();
    co_await sending;
    if (req->result() != Engine::WebRequest::Result::Success) {
        Engine::Debug::LogError("webRequest err " + req->error() + " rep " + RedactForLog(req->text()));
        if (callBack) {
            callBack(false, req->error());
        }
        co_return;
    }
    Engine::Debug::Log("webRequest rep " + RedactForLog(req->text()));
    if (callBack) {
        callBack(true, req->text());
    }
}

std::optional<std::string> MgrServerConnect::_getAndroidID()
{
    // This platform has no operating-system secure-settings identifier.
    return std::nullopt;
}

std::optional<std::string> MgrServerConnect::_getDeviceID()
{
    // Nor a telephony identifier.
    return std::nullopt;
}

std::string MgrServerConnect::GetDeviceAccName()
{
    const std::optional<AccInfo> stored = MgrData::LoadData<AccInfo>(AccountSavePath);
    // rfind with position 0 tests for a prefix: with version "1", "1AIDE..." is kept and
    // "0AIDE..." is replaced.
    if (stored && !stored->accName.empty() && stored->accName.rfind(accNameVersion, 0) == 0) {
        return stored->accName;
    }
    if (stored && !stored->accName.empty()) {
        // Not lost in silence: the server knows the account under the old name.
        Engine::Debug::LogWarning("account name of another version replaced");
    }
    std::string name = accNameVersion;
    // One particular identifier value is not accepted and falls through to the next source. Both
    // lookups return none here, so a new name is "1AIDE" followed by the engine's device
    // identifier.
    if (const auto aid = _getAndroidID(); aid && *aid != "9774d56d682e549c") {
        name += "AID" + *aid;
    } else if (const auto did = _getDeviceID()) {
        name += "DID" + *did;
    } else {
        name += "AIDE" + Engine::Application::deviceUniqueIdentifier();
    }
    // Saved at once, so later calls find this name and don't derive it anew.
    MgrData::SaveData(AccInfo{name}, AccountSavePath);
    return name;
}

} // namespace Game
