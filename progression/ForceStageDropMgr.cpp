#include "progression/ForceStageDropMgr.h"

namespace Game {

void ForceStageDropMgr::CaculateForceStageDrop(int /*withDropId*/, const std::function<void(int)>& /*dropFunc*/) {}

} // namespace Game
