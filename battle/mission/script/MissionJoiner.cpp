#include "battle/mission/script/MissionJoiner.h"

namespace Mission {

void MissionJoiner::OnMissionParamChange(int /*key*/, int /*value*/) {}

} // namespace Mission
