#include "account/MgrServer.h"

#include "account/MgrData.h"
#include "account/MgrVersion.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace Game {

QV_REGISTER_TYPE(MgrServer)

namespace {
constexpr float kBusyPollSeconds = 0.1f;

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
    const Engine::Ref<MgrServer> self(this);
    while (true) {
        while (self && _onRequest) {
            // Game time: the wait stands still while the time scale is 0.
            const float until = Engine::Time::time() + kBusyPollSeconds;
            const Engine::WaitUntil wait{[until] { return Engine::Time::time() >= until; }};
            co_await wait;
        }
        if (!self) {
            co_return;
        }
        const std::optional<MgrServerCommit::CommitData> head = _commitMgr->GetFirstCommitData();
        if (!head) {
            co_return;
        }
        _onRequest = true;
        Engine::Json params = Engine::Json::array();
        params.push_back(head->orderId);
        params.push_back(ParseOrText(head->action));
        params.push_back(ParseOrText(head->dataList));
        MgrServerConnect::RequestCallback confirm = [self, data = *head](const std::optional<std::string>& error) {
            if (self && (!error || error->empty())) {
                self->_commitMgr->CompleteCommit(data);
            }
        };
        Engine::Task<> request =
            MgrServerConnect::getInstance()->DoRequest("Server_QNMgr", "CommitAction", std::move(params), std::move(confirm));
        co_await request;
        if (!self) {
            co_return;
        }
        _onRequest = false;
    }
}

void MgrServer::FixedUpdate()
{
    const float now = Engine::Time::realtimeSinceStartup();
    if (now < _timeTick) {
        return;
    }
    _timeTick = now + kCycleSeconds;
    static_cast<void>(DoCommit());
    static_cast<void>(MgrServerConnect::getInstance()->internalDoRequest());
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
