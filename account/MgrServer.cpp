#include "account/MgrServer.h"

#include "account/MgrData.h"
#include "account/MgrVersion.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <algorithm>

namespace Game {

QV_REGISTER_TYPE(MgrServer)

namespace {
float Now() { return Engine::Time::realtimeSinceStartup(); }

// A text the caller built as JSON values becomes an array; anything else stays one text value,
// so it can never reshape the record around it.
Engine::Json ParseValues(const std::string& text)
{
    Engine::Json values = Engine::ParseJson("[" + text + "]");
    if (values.is_discarded() || !values.is_array()) {
        values = Engine::Json::array();
        values.push_back(text);
    }
    return values;
}

Engine::Json ParseOrText(const std::string& text)
{
    Engine::Json j = Engine::ParseJson(text);
    return j.is_discarded() ? Engine::Json(text) : j;
}
} // namespace

void MgrServer::Awake()
{
    _commitMgr = std::make_unique<MgrServerCommit>();
    _loginSub = MgrServerConnect::getInstance()->loginListener().Add(
        [this](const MgrServerConnect::ServerResponseInfo& info) { OnLogin(info); });
}

void MgrServer::OnDestroy() { MgrServerConnect::getInstance()->loginListener().Remove(_loginSub); }

std::string MgrServer::BuildActionText(const std::string& funcName, const std::string& funcParams)
{
    Engine::Json action = Engine::Json::object();
    action["funcName"] = funcName;
    action["funcParams"] = ParseValues(funcParams);
    return action.dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
}

void MgrServer::CommitAction(const std::string& checkFuncName, const std::string& funcParams)
{
    _commitMgr->CommitAction(BuildActionText(checkFuncName, funcParams));
    static_cast<void>(DoCommit());
}

Engine::Task<> MgrServer::DoLogin(std::function<void(bool)> callBack)
{
    Engine::Task<> login = MgrServerConnect::getInstance()->DoLogin(std::move(callBack));
    co_await login;
}

bool MgrServer::HasLogin() const { return MgrServerConnect::getInstance()->IsLogined(); }

Engine::Task<> MgrServer::DoCommit()
{
    // A cycle that finds another one sending leaves the queue to it: the running cycle takes
    // head after head until the queue is empty, so nothing waits on a second poller.
    if (_onRequest) {
        co_return;
    }
    const Engine::Ref<MgrServer> self(this);
    while (true) {
        if (!_commitMgr->GetFirstCommitData()) {
            co_return;
        }
        _onRequest = true;
        if (Now() < _retryAt) {
            // Real time: the back-off goes on while the game is paused.
            const float until = _retryAt;
            const Engine::WaitUntil wait{[until] { return Now() >= until; }};
            co_await wait;
            if (!self) {
                co_return;
            }
        }
        // Taken after the wait: the periodic run may have confirmed it meanwhile.
        const std::optional<MgrServerCommit::CommitData> head = _commitMgr->GetFirstCommitData();
        if (!head) {
            _onRequest = false;
            co_return;
        }
        MgrServerConnect* connect = MgrServerConnect::getInstance();
        if (_queuedOrderId == head->orderId && connect->requestCount() > 0) {
            Engine::Task<> resend = connect->internalDoRequest();
            co_await resend;
        } else {
            _queuedOrderId = head->orderId;
            Engine::Json params = Engine::Json::array();
            params.push_back(head->orderId);
            params.push_back(ParseOrText(head->action));
            params.push_back(ParseOrText(head->dataList));
            MgrServerConnect::RequestCallback answer = [self, data = *head](const std::optional<std::string>& error) {
                if (self) {
                    self->OnCommitAnswer(data, error);
                }
            };
            Engine::Task<> request = connect->DoRequest("Server_QNMgr", "CommitAction", std::move(params), std::move(answer));
            co_await request;
        }
        if (!self) {
            co_return;
        }
        const std::optional<MgrServerCommit::CommitData> after = _commitMgr->GetFirstCommitData();
        if (after && after->orderId == head->orderId) {
            _retryDelay = _retryDelay <= 0.0f ? kRetryFirstSeconds : std::min(_retryDelay * 2.0f, kRetryMaxSeconds);
            _retryAt = Now() + _retryDelay;
        }
        _onRequest = false;
    }
}

void MgrServer::OnCommitAnswer(const MgrServerCommit::CommitData& data, const std::optional<std::string>& error)
{
    // A failure keeps the request queued; the cycle that sent it times the next send.
    if (error && !error->empty()) {
        return;
    }
    _queuedOrderId.clear();
    _retryDelay = 0.0f;
    _retryAt = 0.0f;
    _commitMgr->CompleteCommit(data);
}

void MgrServer::FixedUpdate()
{
    const float now = Now();
    if (now < _timeTick) {
        return;
    }
    _timeTick = now + kCycleSeconds;
    static_cast<void>(DoCommit());
    // A cycle that is sending holds the queue head itself; a second send would only repeat it.
    if (!_onRequest) {
        static_cast<void>(MgrServerConnect::getInstance()->internalDoRequest());
    }
}

void MgrServer::OnLogin(const MgrServerConnect::ServerResponseInfo& info)
{
    if (info.dataList) {
        for (const auto& data : *info.dataList) {
            MgrData::SetOutDataSource(data.path, data.content);
        }
    }
    if (info.version && !info.version->empty()) {
        MgrVersion::DoCheckVersion(*info.version, {});
    }
}

} // namespace Game
