#include "framework/ui/StageBusy.h"

namespace Game {

void StageBusy::ShowBusy(Action) {}

void StageBusy::CloseBusy() {}

} // namespace Game
