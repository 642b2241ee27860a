#pragma once
// The persistent loading view of the scene service: hidden until a load starts, it shows a
// progress that keeps moving while the engine's own progress stands still, and holds the time
// scale at 0 while it is shown.
#include "engine/AsyncOperation.h"
#include "engine/Component.h"
#include "engine/Resources.h"
#include "engine/Task.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

namespace QV {

class LoadView : public Engine::Component {
    QV_COMPONENT(LoadView, Engine::Component, "QV.LoadView")

public:
    // Its own text is the format of the progress, a fraction from 0 to 1 ("{0:P0}" shows "42%").
    Engine::Ref<Engine::Text> infoText;
    Engine::Ref<Engine::Slider> _loadSlider;
    QV_FIELDS(infoText, _loadSlider)

    void Awake() override;
    void LoadSceneAsync(const std::string& sceneName);
    void LoadComplete(Engine::AsyncOperation& operation);

    float virtualProgress() const { return _virtualProgress; }
    // The progress as the info text's format renders it.
    static std::string FormatProgress(const std::string& format, float progress);

private:
    Engine::Task<> LoadScene(std::string sceneName);
    void ShowProgress(float progress);

    std::string _format;
    float _virtualProgress = 0.0f;
};

} // namespace QV
