#include "framework/core/QvMain.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/RuntimeShutdown.h"
#include "engine/Time.h"
#include "framework/pool/GoPoolService.h"
#include "framework/core/QvView.h"
#include "framework/boot/SceneService.h"
#include "framework/sdk/SdkService.h"

namespace QV {

namespace {
struct Registered {
    std::type_index type;
    std::unique_ptr<IService> service;
};
struct MainState {
    bool used = false;
    std::vector<Registered> services;
    std::vector<IUpdateableService*> updateable;
    std::vector<IPauseableService*> pauseable;
    bool isStart = false;
    Engine::Event<> onQuit;
};
MainState& S()
{
    static MainState* state = new MainState();
    return *state;
}
} // namespace

void QvMain::FirstUse()
{
    MainState& s = S();
    if (s.used) {
        return;
    }
    s.used = true;
    // The registry drives one runtime: it closes with it, and the next one starts it afresh.
    Engine::AtRuntimeShutdown([] {
        Engine::Runtime::RunGuarded("QvMain Close", [] { Close(); });
        S().used = false;
    });
    QvView::Create();
    Startup();
}

void QvMain::Startup()
{
    FirstUse();
    MainState& s = S();
    if (s.isStart) {
        return;
    }
    s.isStart = true;
    Engine::Debug::SetLogEnabled(Engine::Application::isDebugBuild());
    Engine::Debug::Log("QvMain Startup");
    // Registered in this order: the scene service, the pool service, the SDK facade.
    // All are registered before the first Init, so an Init may fetch any of them.
    RegisterService(std::make_unique<SceneService>());
    RegisterService(std::make_unique<GoPoolService>());
    RegisterService(std::make_unique<SdkService>());
    for (auto& entry : s.services) {
        entry.service->Init();
    }
}

IService* QvMain::Find(std::type_index type)
{
    for (auto& entry : S().services) {
        if (entry.type == type) {
            return entry.service.get();
        }
    }
    return nullptr;
}

void QvMain::RegisterService(std::unique_ptr<IService> service)
{
    MainState& s = S();
    IService& ref = *service;
    const std::type_index type(typeid(ref));
    if (Find(type) != nullptr) {
        return;
    }
    IService* raw = service.get();
    s.services.push_back({type, std::move(service)});
    if (auto* u = dynamic_cast<IUpdateableService*>(raw)) {
        s.updateable.push_back(u);
    }
    if (auto* p = dynamic_cast<IPauseableService*>(raw)) {
        s.pauseable.push_back(p);
    }
}

void QvMain::Update()
{
    FirstUse();
    // A service may register or close others while updating: walk a copy.
    const auto list = S().updateable;
    for (IUpdateableService* u : list) {
        u->Update();
    }
}

void QvMain::Pause(bool pause)
{
    FirstUse();
    const auto list = S().pauseable;
    for (IPauseableService* p : list) {
        p->Pause(pause);
    }
    Engine::Time::SetTimeScale(pause ? 0.0f : 1.0f);
}

void QvMain::Quit()
{
    FirstUse();
    MainState& s = S();
    if (s.onQuit.HasSubscribers()) {
        s.onQuit.Invoke();
    }
    Close();
}

void QvMain::Close()
{
    MainState& s = S();
    s.updateable.clear();
    s.pauseable.clear();
    // An exception from a service's Close leaves the registry, the subscribers and the flag as they were.
    for (auto& entry : s.services) {
        entry.service->Close();
    }
    s.services.clear();
    s.onQuit.Clear();
    s.isStart = false;
}

void QvMain::QuitGame()
{
    FirstUse();
    Engine::Application::Quit();
}

void QvMain::QuitGame(std::string_view fatalError)
{
    Engine::Debug::LogError(fatalError);
    FirstUse();
    Engine::Application::QuitOnFatalError(fatalError);
}

Engine::Event<>::Id QvMain::SubscribeOnQuit(std::function<void()> callback)
{
    FirstUse();
    return S().onQuit.Add(std::move(callback));
}

void QvMain::UnsubscribeOnQuit(Engine::Event<>::Id id)
{
    FirstUse();
    S().onQuit.Remove(id);
}

bool QvMain::IsStarted() { return S().isStart; }
size_t QvMain::ServiceCount() { return S().services.size(); }

} // namespace QV
