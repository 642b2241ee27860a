#pragma once
// Makes a generator the active one for the objects created in its scope, and puts the one in
// force before back at its end, also when a creation step throws.
#include <memory>

namespace Game {

class GameRandom;

class ActiveRandScope {
public:
    explicit ActiveRandScope(std::shared_ptr<GameRandom> override);
    ~ActiveRandScope();
    ActiveRandScope(const ActiveRandScope&) = delete;
    ActiveRandScope& operator=(const ActiveRandScope&) = delete;

private:
    std::shared_ptr<GameRandom> _kept;
};

} // namespace Game
