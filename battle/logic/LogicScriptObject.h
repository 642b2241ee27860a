#pragma once
// Keeps the simple field values of an object as path/text pairs and writes them back into an
// object of the same shape. Paths: "hp", "outer.inner", "waves[2].time".
#include "engine/Resources.h"

#include <string>
#include <vector>

namespace Game {

class LogicScriptObject : public Engine::DataAsset {
    QV_DATA_ASSET(LogicScriptObject, Engine::DataAsset, "Game.LogicScriptObject")

public:
    struct LogicValue {
        LogicValue() = default;
        LogicValue(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
        std::string key;
        std::string value;
        QV_JSON(LogicValue, key, value)
    };

    LogicScriptObject() = default;

    // Records the int, string, 64-bit integer and double fields of `obj`, four levels deep.
    void SaveLogicValue(const Engine::Object& obj);
    // Writes the recorded values back into `obj`; fields without a recorded path keep theirs.
    void LoadLogicValue(Engine::Object& obj) const;

    const std::vector<LogicValue>& logicValues() const { return _logicValues; }

    QV_FIELDS(_logicValues)

private:
    std::vector<LogicValue> _logicValues;
};

} // namespace Game
