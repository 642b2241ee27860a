#pragma once
// One-shot drop replacements: while one is armed for a template id, the next roll reaching that
// template drops the replacement's own drop instead. Nothing is armed until the replacement
// table and its saved state come in.
#include "engine/TypeName.h"
#include "framework/Singleton.h"
#include "progression/ExtraDropContainer.h"

namespace Game {

class MgrExtraDropReplace : public Utility::Singleton<MgrExtraDropReplace> {
    QV_TYPE_NAME("Game.MgrExtraDropReplace")

public:
    // True when a replacement armed for dropTmpl.id fired (and was disarmed).
    bool ExtraDropReplaceWithDelayCommit(
        ExtraDropTemplate& dropTmpl, const ExtraDropContainer::DropFunc& dropFunc, GameRandom* subRand);
    void DoDelayAddExtraDropReplace(int tmplId);
};

} // namespace Game
