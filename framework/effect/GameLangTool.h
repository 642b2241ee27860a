#pragma once
// Settings of an editor export of language texts; does nothing at run time.
#include "engine/Component.h"
#include "engine/GameObject.h"

#include <string>
#include <vector>

namespace Game {

class GameLangTool : public Engine::Component {
    QV_COMPONENT(GameLangTool, Engine::Component, "Game.GameLangTool")

public:
    enum class ExportStyle : int {
        Tp_Debug = 0,
        Tp_JsonTranslate = 1,
    };

    std::vector<Engine::Ref<Engine::GameObject>> exportObjects;
    std::string exportPath = "langExport";
    ExportStyle exportStyle = ExportStyle::Tp_Debug;
    QV_FIELDS(exportObjects, exportPath, exportStyle)
};

} // namespace Game
