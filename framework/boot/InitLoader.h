#pragma once
// The boot scene's loader: shows a progress bar and a status text, logs in through the server
// connection, starts the managers that need the login and loads the main scene, letting it
// activate once the engine has loaded 90 % of it.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Task.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <exception>
#include <string>

class InitLoader : public Engine::Component {
    QV_COMPONENT(InitLoader, Engine::Component, "InitLoader")

public:
    static constexpr const char* DownloadObbFailedEvent = "DownloadObbFailed";

    std::string mainSceneName = "MainScene";
    Engine::Ref<Engine::Text> loadText;
    Engine::Ref<Engine::Slider> loadSlider;
    Engine::Ref<Engine::GameObject> loginAlter;
    Engine::Ref<Engine::GameObject> obbAlter;
    QV_FIELDS(mainSceneName, loadText, loadSlider, loginAlter, obbAlter)

    void Start() override;
    void Update() override;

    // The login alert's retry.
    void DoLogin();
    static void InitManagers();
    Engine::Routine Login();
    Engine::Task<> LoadMainScene();
    void UpdateProcess(float stageProcess);
    void SetStageProcess(float begin, float end);
    void QuitGame();
    static void LogDownloadObbFailedEvent();

    float process() const { return _process; }
    float stageBegin() const { return _stageBeginProcess; }
    float stageEnd() const { return _stageEndProcess; }

private:
    void SetText(const std::string& key);

    float _stageBeginProcess = 0.0f;
    float _stageEndProcess = 0.0f;
    bool _isShowLoading = false;
    float _process = 0.0f;
    float _time = 0.0f;
    // A throw in the login routine's first step, for Start to see.
    std::exception_ptr _loginFirstStepError;
};
