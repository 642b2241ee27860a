#pragma once
// One-shot drop replacements: while one is armed for a template id, the next roll reaching that
// template drops the replacement's own drop instead and disarms it. The armed set is saved under
// "data/extradropreplace", but only when the run snapshot is written (DoCommit), so a resumed run
// finds the replacements as they stood at its snapshot.
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "framework/core/Singleton.h"
#include "progression/ExtraDropContainer.h"
#include "progression/ExtraDropParam.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Game {

class MgrExtraDropReplace : public Utility::Singleton<MgrExtraDropReplace> {
    QV_TYPE_NAME("Game.MgrExtraDropReplace")

public:
    static constexpr const char* DataSaveTag = "data/extradropreplace";

    class ExtraDropReplaceTemplate {
        QV_TYPE_NAME("Game.MgrExtraDropReplace.ExtraDropReplaceTemplate")

    public:
        int id = 0;
        // The drop template id it replaces, in any container.
        int dropId = 0;
        ExtraDropParam drop;
        // drop.configPath loaded; not part of the file.
        std::shared_ptr<ExtraDropContainer> dpContainer;

        QV_JSON(ExtraDropReplaceTemplate, id, dropId, drop)
    };

    class ExtraDropReplaceConfig {
        QV_TYPE_NAME("Game.MgrExtraDropReplace.ExtraDropReplaceConfig")

    public:
        std::optional<std::vector<ExtraDropReplaceTemplate>> tmpls;
        // Armed on a fresh save.
        std::optional<std::vector<int>> firstTmpls;

        QV_JSON(ExtraDropReplaceConfig, tmpls, firstTmpls)
    };

    class DataExtraDropReplace {
        QV_TYPE_NAME("Game.MgrExtraDropReplace.DataExtraDropReplace")

    public:
        std::optional<std::vector<int>> activeTmpls;

        QV_JSON(DataExtraDropReplace, activeTmpls)
    };

    // True when a replacement armed for dropTmpl.id fired (and was disarmed).
    bool ExtraDropReplaceWithDelayCommit(
        ExtraDropTemplate& dropTmpl, const ExtraDropContainer::DropFunc& dropFunc, GameRandom* subRand);
    void DoDelayAddExtraDropReplace(int tmplId);
    // Writes the armed set when it changed since the last write.
    void DoCommit();

private:
    void _initTmpl();
    void _initData();

    std::optional<ExtraDropReplaceConfig> _config;
    std::map<int, ExtraDropReplaceTemplate*> _edReplaceTmpls;
    // Owned by the save store.
    DataExtraDropReplace* _dataEDReplace = nullptr;
    std::map<int, ExtraDropReplaceTemplate*> _activeTmplMap;
    bool _activeDirty = false;
};

} // namespace Game
