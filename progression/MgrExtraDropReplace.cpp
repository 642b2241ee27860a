#include "progression/MgrExtraDropReplace.h"

namespace Game {

bool MgrExtraDropReplace::ExtraDropReplaceWithDelayCommit(
    ExtraDropTemplate& /*dropTmpl*/, const ExtraDropContainer::DropFunc& /*dropFunc*/, GameRandom* /*subRand*/)
{
    return false;
}

void MgrExtraDropReplace::DoDelayAddExtraDropReplace(int /*tmplId*/) {}

} // namespace Game
