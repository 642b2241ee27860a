#include "battle/mission/script/MissionDialog.h"

namespace Mission {

QV_REGISTER_TYPE(MissionDialog)

void MissionDialog::OnMissionParamChange(int /*key*/, int /*value*/) {}

} // namespace Mission
