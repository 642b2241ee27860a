#pragma once
// The shared dialog: a title, a text, an OK button and an optional cancel button, answered
// through actions. In the main scene it opens as the view stack's popup "StageAlert"; elsewhere
// under the main canvas.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

#include <functional>
#include <optional>
#include <string>

namespace Game {

class StageAlert : public Engine::Component {
    QV_COMPONENT(StageAlert, Engine::Component, "Game.StageAlert")
    QV_FIELDS(txtTitle, txtDesc, txtOk, txtCancel, btnCancel)

public:
    using Action = std::function<void()>;
    static constexpr const char* PrefabPath = "Stage/StageAlert";
    static constexpr const char* ViewName = "StageAlert";

    // Title and body texts: their own text is the format that takes the caller's key as {0}.
    Engine::Ref<Engine::Graphic> txtTitle;
    Engine::Ref<Engine::Graphic> txtDesc;
    Engine::Ref<Engine::Graphic> txtOk;
    Engine::Ref<Engine::Graphic> txtCancel;
    Engine::Ref<Engine::Button> btnCancel;

    // OK only: nothing but OK answers it.
    static void ShowAlert(const std::string& title, const std::string& text, Action ok);
    // OK and cancel; a tap outside cancels.
    static void ShowConfirm(const std::string& title, const std::string& text, Action ok, Action cancel);
    // Absent labels keep the buttons' own texts. Without the template or a canvas nothing opens.
    static void internalShow(const std::string& title, const std::string& text,
        const std::optional<std::string>& okLabel, const std::optional<std::string>& cancelLabel, bool outViewCancel,
        bool autoClose, bool hideCancel, Action ok, Action cancel);

    // Bound to the OK button.
    void DoOk();
    // Bound to the cancel button (true) and to the area outside the dialog (false).
    void DoClose(bool isCancel);

    bool isOutViewCancel() const { return _isOutViewCancel; }
    bool isAutoClose() const { return _isAutoClose; }
    bool isHideCancel() const { return _isHideCancel; }

private:
    void _doShow(const std::string& title, const std::string& text, const std::optional<std::string>& okLabel,
        const std::optional<std::string>& cancelLabel, bool outViewCancel, bool autoClose, bool hideCancel, Action ok,
        Action cancel);
    void _answer(Action action);
    // Closing by name closes every open alert: the others' actions never run, and the log says so.
    static void _closeAllInStack(const StageAlert* answered);

    Action _okFunc;
    Action _cancelFunc;
    bool _isOutViewCancel = false;
    bool _isAutoClose = false;
    bool _isHideCancel = false;
    // The caller's own answers were given (set in the view stack, where the buttons run wrappers).
    bool _hasActions = false;
    std::string _title;
};

} // namespace Game
