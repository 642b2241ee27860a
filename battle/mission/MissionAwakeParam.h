#pragma once
// Parameters handed to objects at the moment they are created: the room they belong to and a
// joining hero's id.
#include "engine/TypeName.h"
#include "framework/container/OrderedMap.h"
#include "framework/core/Singleton.h"

namespace Game {

class MissionAwakeParam : public Utility::Singleton<MissionAwakeParam> {
    QV_TYPE_NAME("Game.MissionAwakeParam")

public:
    static constexpr int RoomSeqId = 1;
    static constexpr int JoinPlayerId = 2;

    void SetParam(int key, int value) { _awakeParams.Set(key, value); }
    // 0 when unset.
    int GetParam(int key) const
    {
        const int* value = _awakeParams.Find(key);
        return value ? *value : 0;
    }
    void Clear() { _awakeParams.Clear(); }

private:
    Utility::OrderedMap<int, int> _awakeParams;
};

} // namespace Game
