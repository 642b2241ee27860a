#pragma once
// A room's parameter store, read and written by mission conditions and operations and kept in
// the run snapshot. A call naming another room goes to that room's stored set.
#include "engine/TypeName.h"
#include "framework/container/OrderedMap.h"

#include <string>

namespace Game {

class RoomParam {
    QV_TYPE_NAME("Game.RoomParam")

public:
    using ParamMap = Utility::OrderedMap<int, int>;
    using StrParamMap = Utility::OrderedMap<std::string, int>;

    int roomSeqId = 0;
    bool outDoorOpen = false;

    void SetParam(int roomId, int key, int value);
    // Own room: the value or -1; another room: its stored set's answer, -2 when none is stored.
    int GetParam(int roomId, int key) const;
    void SetStrParam(int roomId, const std::string& key, int value);
    // Own room: the value or -1; another room: its stored set's answer, or -1.
    int GetStrParam(int roomId, const std::string& key) const;

    const ParamMap& paramMap() const { return _paramMap; }
    const StrParamMap& strParamMap() const { return _strParamMap; }

private:
    ParamMap _paramMap;
    StrParamMap _strParamMap;
};

} // namespace Game
