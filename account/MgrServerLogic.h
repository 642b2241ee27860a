#pragma once
// The server-side game logic's client entry: the server decides nothing for this game yet, so both
// hooks are empty and nothing calls them.
#include "framework/core/Singleton.h"

namespace Game {

class MgrServerLogic : public Utility::Singleton<MgrServerLogic> {
public:
    void Init() {}
    void Clear() {}
};

} // namespace Game
