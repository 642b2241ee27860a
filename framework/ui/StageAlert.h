#pragma once
// The shared OK-only alert. Only opening it and its confirmation are here so far; its texts and
// its place on the canvas come with the user interface.
#include "engine/Component.h"

#include <functional>
#include <string>

namespace Game {

class StageAlert : public Engine::Component {
    QV_COMPONENT(StageAlert, Engine::Component, "Game.StageAlert")

public:
    static constexpr const char* TemplatePath = "Stage/StageAlert";

    // Nothing when the alert template is missing.
    static void ShowAlert(const std::string& titleKey, const std::string& textKey, std::function<void()> action);

    // Closes the alert, then runs its action.
    void DoOk();

    const std::string& titleKey() const { return _titleKey; }
    const std::string& textKey() const { return _textKey; }

private:
    std::string _titleKey;
    std::string _textKey;
    std::function<void()> _okFunc;
};

} // namespace Game
