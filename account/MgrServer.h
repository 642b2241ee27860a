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
#include <string>

namespace Game {

class MgrServer : public Utility::SingletonBehaviourGlobal<MgrServer> {
    QV_COMPONENT(MgrServer, Utility::SingletonBehaviourGlobal<MgrServer>, "Game.MgrServer")

public:
    static constexpr float kCycleSeconds = 60.0f;

    // funcParams: the action's comma-separated JSON values ("3", "12,[4,5]", "\"gem_pack\"").
    void CommitAction(const std::string& checkFuncName, const std::string& funcParams);
    Engine::Task<> DoLogin(std::function<void(bool)> callBack = {});
    bool HasLogin() const;
    Engine::Task<> DoCommit();

    // The action record {funcName, funcParams} as queued.
    static std::string BuildActionText(const std::string& funcName, const std::string& funcParams);

    MgrServerCommit& commitMgr() { return *_commitMgr; }
    bool onRequest() const { return _onRequest; }

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    void OnLogin(const MgrServerConnect::ServerResponseInfo& info);

    std::unique_ptr<MgrServerCommit> _commitMgr;
    bool _onRequest = false;
    float _timeTick = 0.0f;
    Engine::Event<const MgrServerConnect::ServerResponseInfo&>::Id _loginSub = 0;
};

} // namespace Game
