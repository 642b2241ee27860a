#pragma once
// Entry point of the progress commits and of the start-up login. Managers call CommitAction
// right after they changed their records and marked them dirty.
#include "account/MgrServerCommit.h"
#include "account/MgrServerConnect.h"
#include "engine/Task.h"
#include "engine/Runtime.h"
#include "framework/core/SingletonBehaviourGlobal.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Game {

class MgrServer : public Utility::SingletonBehaviourGlobal<MgrServer> {
    QV_COMPONENT(MgrServer, Utility::SingletonBehaviourGlobal<MgrServer>, "Game.MgrServer")

public:
    static constexpr float kCycleSeconds = 60.0f;
    // A commit the server did not confirm is sent again after this many real seconds, doubling
    // with each failure up to the ceiling; a confirmation starts over.
    static constexpr float kRetryFirstSeconds = 2.0f;
    static constexpr float kRetryMaxSeconds = 60.0f;

    // funcParams: the action's comma-separated JSON values ("3", "12,[4,5]", "\"gem_pack\"").
    void CommitAction(const std::string& checkFuncName, const std::string& funcParams);
    Engine::Task<> DoLogin(std::function<void(bool)> callBack = {});
    bool HasLogin() const;
    Engine::Task<> DoCommit();

    // The action record {funcName, funcParams} as queued.
    static std::string BuildActionText(const std::string& funcName, const std::string& funcParams);

    MgrServerCommit& commitMgr() { return *_commitMgr; }
    bool onRequest() const { return _onRequest; }
    // Real seconds the next send of an unconfirmed commit waits; 0 after a confirmation.
    float retryDelay() const { return _retryDelay; }

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    void OnLogin(const MgrServerConnect::ServerResponseInfo& info);
    void OnCommitAnswer(const MgrServerCommit::CommitData& data, const std::optional<std::string>& error);

    std::unique_ptr<MgrServerCommit> _commitMgr;
    bool _onRequest = false;
    float _timeTick = 0.0f;
    // The commit whose request waits in the connection's queue after a failure: it is the one
    // sent again, so a commit never has two requests queued.
    std::string _queuedOrderId;
    float _retryDelay = 0.0f;
    float _retryAt = 0.0f;
    Engine::Event<const MgrServerConnect::ServerResponseInfo&>::Id _loginSub = 0;
};

} // namespace Game
