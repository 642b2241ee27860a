/*
 * Runs the boot sequence as a login coroutine followed by a scene load, both feeding one progress
 * bar. The bar is divided into stages: SetStageProcess sets the range, and UpdateProcess maps a
 * progress from 0 to 1 into it or creeps forward when there is nothing new. Start launches the
 * first login and DoLogin launches another. Only a successful login goes on to InitManagers and
 * then to LoadMainScene.
 */
#include "framework/boot/InitLoader.h"

#include "account/MgrLang.h"
#include "account/MgrPayment.h"
#include "account/MgrServer.h"
#include "account/MgrServerConnect.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "framework/core/QvMain.h"
#include "framework/ui/RawImageControl.h"
#include "framework/sdk/SdkService.h"

#include <algorithm>
#include <utility>

QV_REGISTER_TYPE(InitLoader)
QV_REGISTER_METHODS(InitLoader, DoLogin, QuitGame)

namespace {
constexpr float kCreepStartSeconds = 0.2f;
constexpr float kCreepMin = 0.005f;
constexpr float kCreepMax = 0.03f;
constexpr float kCreepCap = 0.99f;
constexpr float kActivateAt = 0.9f;
constexpr int kPollMs = 50;
} // namespace

void InitLoader::Start()
{
    try {
        _isShowLoading = true;
        loadSlider->gameObject()->SetActive(true);
        // The routine's first step runs inside this call; a throw there is held by the
        // routine, which records it for us.
        _loginFirstStepError = nullptr;
        StartCoroutine(Login());
        if (_loginFirstStepError) {
            // Brings the routine's failure into this try block, so that the catch below logs it
            // and shows the alert.
            std::rethrow_exception(std::exchange(_loginFirstStepError, nullptr));
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("InitLoader start failed ") + e.what());
        if (Engine::GameObject* alert = obbAlter.get()) {
            alert->SetActive(true);
        }
    }
}

void InitLoader::Update()
{
    _time += Engine::Time::deltaTime();
    if (_time >= kCreepStartSeconds) {
        // The -1 puts the target below the stage's start, so this call only creeps: in stage 0.5
        // to 1.0 the target is 0.5 + 0.5 * -1 = 0.0.
        UpdateProcess(-1.0f);
    }
}

void InitLoader::DoLogin() { StartCoroutine(Login()); }

void InitLoader::SetText(const std::string& key)
{
    // The first localized text of the boot scene also starts the framework (through the
    // language table's edition lookup).
    const std::string shown = Game::MgrLang::GetDesc(key);
    if (Engine::Text* text = loadText.get()) {
        text->text = shown;
    }
}

Engine::Routine InitLoader::Login()
{
    Game::MgrServer* server = nullptr;
    Engine::Task<> login;
    try {
        if (Engine::GameObject* alert = loginAlter.get()) {
            alert->SetActive(false);
        }
        SetText("Loading");
        if (_isShowLoading) {
            SetStageProcess(0.0f, 0.5f);
        }
        server = Game::MgrServer::getInstance();
        login = server->DoLogin();
    } catch (...) {
        // Stored before the rethrow, because Start reads it as soon as StartCoroutine returns.
        _loginFirstStepError = std::current_exception();
        throw;
    }
    // The condition keeps its own copy of the task and asks only whether it has completed;
    // HasLogin then decides the outcome.
    const Engine::WaitUntil loggedIn{[login] { return login.IsCompleted(); }};
    co_await loggedIn;

    const bool logined = server->HasLogin();
    Engine::Debug::Log(std::string("login result ") + (logined ? "True" : "False"));
    if (logined) {
        if (_isShowLoading) {
            SetStageProcess(0.5f, 1.0f);
        }
        InitManagers();
        SetText("Initilizing");
        // The task is not awaited, so this routine ends without waiting for the scene.
        static_cast<void>(LoadMainScene());
    } else {
        if (_isShowLoading) {
            // Sends the bar back to 0; creeping then halts once it has reached 0.2.
            SetStageProcess(0.0f, 0.2f);
        }
        if (Engine::GameObject* alert = loginAlter.get()) {
            alert->SetActive(true);
        }
    }
}

void InitLoader::InitManagers()
{
    QV::QvMain::Startup();
    QV::QvMain::Get<QV::SdkService>().SetUserId(Game::MgrServerConnect::GetDeviceAccName());
    // After SetUserId: its result callback needs the store the SDK just started.
    Game::MgrPayment::getInstance();
    RawImageControl::Init();
}

Engine::Task<> InitLoader::LoadMainScene()
{
    // The loader can be destroyed during a delay, so this reference is tested after each wait
    // before a member is touched.
    const Engine::Ref<InitLoader> self(this);
    const Engine::AsyncOperationPtr operation = Engine::SceneManager::LoadSceneAsync(mainSceneName);
    // Holds the new scene back until the loop below has filled the bar.
    operation->SetAllowSceneActivation(false);
    Engine::Debug::Log("LoadMainScene " + mainSceneName);
    // Captures the name by value, so the callback does not depend on the loader still existing.
    operation->OnCompleted([name = mainSceneName](Engine::AsyncOperation&) { Engine::Debug::Log("Scene " + name + " loaded"); });
    while (!operation->isDone()) {
        const Engine::Delay poll{kPollMs};
        co_await poll;
        if (!self || operation->isDone()) {
            co_return;
        }
        const float progress = operation->progress();
        if (progress >= kActivateAt) {
            UpdateProcess(1.0f);
            operation->SetAllowSceneActivation(true);
        } else {
            UpdateProcess(progress);
        }
    }
}

void InitLoader::UpdateProcess(float stageProcess)
{
    if (!_isShowLoading) {
        return;
    }
    const float target = _stageBeginProcess + (_stageEndProcess - _stageBeginProcess) * stageProcess;
    if (_process < target) {
        _process = target;
    } else if (_stageEndProcess > _process) {
        // The last step may pass the stage's end by less than 0.03; the cap leaves a full bar to a
        // mapped target of 1.0.
        _process = std::min(_process + Engine::Random::Range(kCreepMin, kCreepMax), kCreepCap);
    }
    if (Engine::Slider* slider = loadSlider.get()) {
        slider->SetValue(_process);
    }
}

void InitLoader::SetStageProcess(float begin, float end)
{
    _stageBeginProcess = begin;
    _stageEndProcess = end;
    _process = begin;
    if (Engine::Slider* slider = loadSlider.get()) {
        slider->SetValue(begin);
    }
}

void InitLoader::QuitGame() { QV::QvMain::QuitGame(); }

void InitLoader::LogDownloadObbFailedEvent() { QV::QvMain::Get<QV::SdkService>().LogEvent(DownloadObbFailedEvent); }
