#pragma once
// The game's link to its server: the login and its token, a queue of requests run one at a
// time, and the device's account name kept in "data/account". With the server switched off
// (the build default) the login succeeds at once and every request completes locally; no
// network request is ever made.
#include "engine/Event.h"
#include "engine/Json.h"
#include "engine/Task.h"
#include "framework/core/Singleton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class WebRequest;
}

namespace Game {

class MgrServerConnect : public Utility::Singleton<MgrServerConnect> {
public:
    // Set by the build (CMake option QV_SERVER_OFFLINE, on by default).
    static constexpr bool Server_Offline = QV_SERVER_OFFLINE != 0;
    static constexpr const char* accNameVersion = "1";
    static constexpr const char* AccountSavePath = "data/account";
    // The host setting that holds the server's base address (ends in "/").
    static constexpr const char* ServerAddrSetting = "serverAddr";
    // The host setting that caps an answer's size in bytes (16 MB when unset).
    static constexpr const char* MaxAnswerBytesSetting = "serverMaxAnswerBytes";

    // Success is no error text; a failure gives one.
    using RequestCallback = std::function<void(const std::optional<std::string>& error)>;
    using HttpCallback = std::function<void(bool ok, const std::string& text)>;
    using HttpInit = std::function<void(Engine::WebRequest&)>;

    struct RequestInfo {
        std::string content;
        RequestCallback callBack;
    };

    struct ServerResponseData {
        std::string path;
        std::string content;
        QV_JSON(ServerResponseData, path, content)
    };

    struct ServerResponseInfo {
        std::string errDesc;
        std::optional<std::string> token;
        std::optional<std::vector<ServerResponseData>> dataList;
        std::optional<std::string> version;
        QV_JSON(ServerResponseInfo, errDesc, token, dataList, version)
    };

    struct AccInfo {
        std::string accName;
        QV_JSON(AccInfo, accName)
    };

    // The offline switch: the build constant unless a test changed it for this runtime.
    static bool IsServerOffline();
    static void SetServerOffline(bool offline);
    static std::string ServerAddr();
    // An https address, or plain http to a loopback host (127.0.0.0/8, "localhost", [::1]).
    static bool IsServerAddrAllowed(std::string_view addr);
    static size_t MaxAnswerBytes();

    // Logs in when no token is held; reports whether one is held afterwards.
    Engine::Task<> DoLogin(std::function<void(bool)> callBack = {});
    bool IsLogined() const;
    Engine::Event<const ServerResponseInfo&>& loginListener() { return _loginListener; }

    // Queues one request {logicPath, funcName, params} and runs the queue once.
    Engine::Task<> DoRequest(std::string logicPath, std::string funcName, Engine::Json params, RequestCallback callBack);
    // Takes the request lock and handles the queue head once.
    Engine::Task<> internalDoRequest();
    Engine::Task<> DoHttpRequest(std::string url, HttpInit initFunc, std::string content, HttpCallback callBack);

    static std::string GetDeviceAccName();
    // The request record's text; the parameters go in as one JSON array, whatever they hold.
    static std::string BuildRequestText(const std::string& logicPath, const std::string& funcName, const Engine::Json& params);
    // A server answer as the response record; none when it is not one.
    static std::optional<ServerResponseInfo> ParseResponse(const std::string& text);
    // A server text made fit for the log: tokens, account names and save contents blanked.
    static std::string RedactForLog(const std::string& text);

    size_t requestCount() const { return _reqList.size(); }
    uint32_t tokenSequence() const { return _tokenSeq; }

private:
    friend class Utility::Singleton<MgrServerConnect>;
    MgrServerConnect() = default;

    Engine::Task<> _doRequest();
    void OnLoginResponse(bool ok, const std::string& text);
    void OnRequestResponse(const std::shared_ptr<RequestInfo>& request, bool ok, const std::string& text);
    static std::optional<std::string> _getAndroidID();
    static std::optional<std::string> _getDeviceID();

    std::optional<std::string> _connectToken;
    uint32_t _tokenSeq = 0;
    Engine::Event<const ServerResponseInfo&> _loginListener;
    float _loginLockTime = 0.0f;
    std::vector<std::shared_ptr<RequestInfo>> _reqList;
    float _reqLockTime = 0.0f;
};

} // namespace Game
