/*
 * Reads and writes a room's integer values under number or string keys. A call for its own room is
 * answered from its maps; one for another room is looked up in GameGlobalParam and repeated on the
 * set found there. That set must carry the number it is stored under, or the lookup would start
 * over.
 */
#include "battle/room/RoomParam.h"

#include "engine/Log.h"
#include "framework/run/GameGlobalParam.h"

namespace Game {

namespace {
std::string Num(int v) { return std::to_string(v); }
} // namespace

void RoomParam::SetParam(int roomId, int key, int value)
{
    if (roomId == roomSeqId) {
        _paramMap.Set(key, value);
        Engine::Debug::Log("SetRoom " + Num(roomSeqId) + " Param " + Num(key) + "=" + Num(value));
        return;
    }
    // On room 3's set, SetParam(1, 7, 2) lands here; room 1's stored set then gets the same call
    // and writes 7=2 itself.
    Engine::Debug::Log("SetRoomParam with deactive roomId " + Num(roomId) + "!=" + Num(roomSeqId));
    if (const auto stored = GameGlobalParam::getInstance()->GetDeactiveRoomParams(roomId)) {
        stored->SetParam(roomId, key, value);
        return;
    }
    // With no set stored for that room the value is dropped; none is created.
    Engine::Debug::LogError("SetRoomParam with wrong roomId " + Num(roomId));
}

int RoomParam::GetParam(int roomId, int key) const
{
    if (roomId == roomSeqId) {
        const int* value = _paramMap.Find(key);
        // A key set to -1 looks the same as one never set.
        return value ? *value : -1;
    }
    if (const auto stored = GameGlobalParam::getInstance()->GetDeactiveRoomParams(roomId)) {
        return stored->GetParam(roomId, key);
    }
    return -2;
}

void RoomParam::SetStrParam(int roomId, const std::string& key, int value)
{
    if (roomId == roomSeqId) {
        _strParamMap.Set(key, value);
        Engine::Debug::Log("SetStrRoom " + Num(roomSeqId) + " Param " + key + "=" + Num(value));
        return;
    }
    Engine::Debug::Log("SetRoomStrParam with deactive roomId " + Num(roomId) + "!=" + Num(roomSeqId));
    if (const auto stored = GameGlobalParam::getInstance()->GetDeactiveRoomParams(roomId)) {
        stored->SetStrParam(roomId, key, value);
        return;
    }
    Engine::Debug::LogError("SetRoomParam with wrong roomId " + Num(roomId));
}

int RoomParam::GetStrParam(int roomId, const std::string& key) const
{
    if (roomId == roomSeqId) {
        const int* value = _strParamMap.Find(key);
        return value ? *value : -1;
    }
    if (const auto stored = GameGlobalParam::getInstance()->GetDeactiveRoomParams(roomId)) {
        return stored->GetStrParam(roomId, key);
    }
    // Unlike GetParam, a missing room and a missing key give the same answer here.
    return -1;
}

} // namespace Game
