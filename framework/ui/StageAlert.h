#pragma once
// The shared dialog: a title, a text, an OK button and an optional cancel button, answered
// through actions. Entry point only, until the user-interface framework's dialog takes its place:
// it logs the question and answers nothing.
#include <functional>
#include <optional>
#include <string>

namespace Game {

class StageAlert {
public:
    using Action = std::function<void()>;

    static void internalShow(const std::string& title, const std::string& text,
        const std::optional<std::string>& okLabel, const std::optional<std::string>& cancelLabel, bool outViewCancel,
        bool autoClose, bool hideCancel, Action ok, Action cancel);
};

} // namespace Game
