#pragma once
// A hero object's body controller and record, or none, for the squad's own files.
#include "engine/GameObject.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/roster/PlayerInfo.h"

namespace SquadLookup {

inline Game::PlayerCtrl* CtrlOf(const Engine::GameObject* obj)
{
    return obj != nullptr ? obj->GetComponent<Game::PlayerCtrl>() : nullptr;
}

inline Game::PlayerInfo* InfoOf(const Engine::GameObject* obj)
{
    Game::PlayerCtrl* ctrl = CtrlOf(obj);
    return ctrl != nullptr ? ctrl->logic.info.get() : nullptr;
}

} // namespace SquadLookup
