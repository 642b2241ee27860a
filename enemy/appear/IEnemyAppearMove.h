#pragma once
// An entrance played before an enemy is built: the spawner creates the move object at the spawn
// point, starts it, and builds the enemy where the move reports it is over.
#include "engine/Component.h"

#include <functional>

class IEnemyAppearMove : public Engine::Component {
    QV_COMPONENT(IEnemyAppearMove, Engine::Component, "IEnemyAppearMove")

public:
    using Callback = std::function<void(IEnemyAppearMove*)>;

    // Calls back once, with itself, when the entrance is over.
    virtual void StartAppear(Callback callback) = 0;
};
