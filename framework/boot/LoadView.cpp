/*
 * Covers a scene load and hides again when it is done. LoadSceneAsync stops scaled time and starts
 * the LoadScene task, which polls the engine's operation and writes the progress text. The
 * operation's completion callback, not the polling loop, calls LoadComplete, which restores the
 * time scale and reports back to the scene service. Awake registers the view with that service,
 * which needs it before it can start a load.
 */
#include "framework/boot/LoadView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "framework/core/QvMain.h"
#include "framework/boot/SceneService.h"
#include "framework/config/TextFormat.h"
#include "framework/ui/MainCanvas.h"

#include <algorithm>
#include <cmath>

namespace QV {

QV_REGISTER_TYPE(LoadView)

namespace {
constexpr int kPollMs = 100;
constexpr float kCreepMin = 0.005f;
constexpr float kCreepMax = 0.03f;
constexpr float kCreepCap = 0.98f;
} // namespace

void LoadView::Awake()
{
    Engine::Debug::Log("LoadView Awake");
    if (Engine::Text* text = infoText.get()) {
        // Saved here because ShowProgress later overwrites the text that holds the format.
        _format = text->text;
    }
    // The view has to outlive the scene change it covers.
    Engine::MarkPersistent(gameObject());
    QvMain::Get<SceneService>().SetView(this);
    gameObject()->SetActive(false);
}

void LoadView::LoadSceneAsync(const std::string& sceneName)
{
    gameObject()->SetActive(true);
    Game::MainCanvas::OnObjectDirty();
    Engine::Time::SetTimeScale(0.0f);
    static_cast<void>(LoadScene(sceneName));
}

void LoadView::LoadComplete(Engine::AsyncOperation&)
{
    gameObject()->SetActive(false);
    Engine::Time::SetTimeScale(1.0f);
    QvMain::Get<SceneService>().LoadComplete();
}

std::string LoadView::FormatProgress(const std::string& format, float progress)
{
    // A percentage item is this view's own; everything else is the shared text format.
    if (const size_t at = format.find("{0:P0}"); at != std::string::npos) {
        // Rounds to the nearest whole percent: 0.426 becomes 43 and 0.424 becomes 42.
        const int percent = static_cast<int>(std::floor(progress * 100.0f + 0.5f));
        return format.substr(0, at) + std::to_string(percent) + "%" + format.substr(at + 6);
    }
    return Utility::TextFormat::Format(format.empty() ? "{0}" : format, {Utility::TextArg(progress)});
}

void LoadView::ShowProgress(float progress)
{
    if (Engine::Text* text = infoText.get()) {
        text->text = FormatProgress(_format, progress);
    }
}

Engine::Task<> LoadView::LoadScene(std::string sceneName)
{
    // The view may be gone when the task resumes or the callback runs, so both test this reference
    // before using it.
    const Engine::Ref<LoadView> self(this);
    ShowProgress(0.0f);
    _virtualProgress = 0.0f;
    const Engine::AsyncOperationPtr operation = Engine::SceneManager::LoadSceneAsync(sceneName);
    Engine::Debug::Log("LoadScene " + sceneName);
    operation->OnCompleted([self, sceneName](Engine::AsyncOperation& op) {
        Engine::Debug::Log("Scene " + sceneName + " loaded");
        if (LoadView* view = self.get()) {
            view->LoadComplete(op);
        }
    });
    while (!operation->isDone()) {
        const float p = operation->progress();
        // Real progress wins when it is ahead. With the engine standing at 0.3, the view shows 0.3
        // and then a value between 0.305 and 0.33 at the next poll.
        if (p > _virtualProgress) {
            _virtualProgress = p;
        } else if (_virtualProgress < kCreepCap) {
            _virtualProgress = std::min(_virtualProgress + Engine::Random::Range(kCreepMin, kCreepMax), kCreepCap);
        }
        ShowProgress(_virtualProgress);
        const Engine::Delay poll{kPollMs};
        co_await poll;
        if (!self) {
            co_return;
        }
    }
}

} // namespace QV
