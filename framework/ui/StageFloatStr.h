#pragma once
// A short floating message. Entry point only, until the user-interface framework's message takes
// its place: the message is logged.
#include <string>

namespace Game {

class StageFloatStr {
public:
    static void Show(const std::string& key);
};

} // namespace Game
