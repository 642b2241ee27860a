/*
 * Converts a stage configuration to and from JSON, tests single appearance conditions and checks
 * the custom key list. from_json and to_json name the same eleven keys, so a field added to one
 * must be added to the other or it is lost on a round trip. Reading does not run Validate, so a
 * caller that needs the check has to ask for it. IsMatch takes its facts from the chapter and
 * magic power managers or from the bits passed in.
 */
#include "battle/stage/RoomSceneConfig.h"

#include "account/MgrMagicPower.h"
#include "framework/container/OrderedSet.h"

#include <string>

namespace Game {

namespace {

// A missing or null key leaves out as it was, so the default stands. In object form a missing axis
// becomes 0 instead of keeping its old value: {x: 2} gives (2, 0, 0).
void ReadPosition(const Engine::Json& j, const char* key, Engine::Vector3& out)
{
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) {
        return;
    }
    if (it->is_object()) {
        out = Engine::Vector3(it->value("x", 0.0f), it->value("y", 0.0f), it->value("z", 0.0f));
    } else {
        it->get_to(out);
    }
}

} // namespace

bool RoomSceneConfig::AppearCondition::IsMatch(int missionStageBit) const
{
    switch (type) {
    case Tp_ChapterParam:
        return MgrChapter::getInstance()->GetChapterParam(param) == value;
    case Tp_MagicPower:
        return MgrMagicPower::getInstance()->GetMagicPower(MgrMagicPower::Tp_StageCondition, std::to_string(param)) ==
            value;
    case Tp_StageBit: {
        // param counts bits from 1, and the range check keeps the shift between 0 and 30. With
        // missionStageBit 5, param 3 tests 1 << 2 = 4 and is on, while param 2 is off.
        const bool on = param >= 1 && param <= 31 && (missionStageBit & (1 << (param - 1))) != 0;
        // The bit counts as 1 or 0, so value 0 asks for a clear bit; a param outside 1 to 31 then
        // matches too.
        return (on ? 1 : 0) == value;
    }
    default:
        return false;
    }
}

std::string RoomSceneConfig::Validate() const
{
    // An empty list passes, a missing one does not.
    if (!customConfigs) {
        return "customConfigs missing";
    }
    Utility::OrderedSet<std::string> keys;
    for (const CustomConfig& config : *customConfigs) {
        if (keys.Contains(config.configKey)) {
            return "customConfigs key " + config.configKey + " repeated";
        }
        keys.Add(config.configKey);
    }
    return std::string();
}

void from_json(const Engine::Json& j, RoomSceneConfig& config)
{
    // Anything but an object leaves config unchanged.
    if (!j.is_object()) {
        return;
    }
    ReadPosition(j, "playerBornPosition", config.playerBornPosition);
    ReadPosition(j, "firstRoomPosition", config.firstRoomPosition);
    Engine::JsonDetail::ReadField(j, "roomList", config.roomList);
    Engine::JsonDetail::ReadField(j, "monsterGroupTag", config.monsterGroupTag);
    Engine::JsonDetail::ReadField(j, "enhanceMonsterHpTag", config.enhanceMonsterHpTag);
    Engine::JsonDetail::ReadField(j, "enhanceMonsterDamageTag", config.enhanceMonsterDamageTag);
    Engine::JsonDetail::ReadField(j, "enhanceTrapDamageTag", config.enhanceTrapDamageTag);
    Engine::JsonDetail::ReadField(j, "customConfigs", config.customConfigs);
    Engine::JsonDetail::ReadField(j, "appearWeight", config.appearWeight);
    Engine::JsonDetail::ReadField(j, "appearConditions", config.appearConditions);
    Engine::JsonDetail::ReadField(j, "roomAppears", config.roomAppears);
}

void to_json(Engine::Json& j, const RoomSceneConfig& config)
{
    j = Engine::Json::object();
    Engine::JsonDetail::WriteField(j, "playerBornPosition", config.playerBornPosition);
    Engine::JsonDetail::WriteField(j, "firstRoomPosition", config.firstRoomPosition);
    Engine::JsonDetail::WriteField(j, "roomList", config.roomList);
    Engine::JsonDetail::WriteField(j, "monsterGroupTag", config.monsterGroupTag);
    Engine::JsonDetail::WriteField(j, "enhanceMonsterHpTag", config.enhanceMonsterHpTag);
    Engine::JsonDetail::WriteField(j, "enhanceMonsterDamageTag", config.enhanceMonsterDamageTag);
    Engine::JsonDetail::WriteField(j, "enhanceTrapDamageTag", config.enhanceTrapDamageTag);
    Engine::JsonDetail::WriteField(j, "customConfigs", config.customConfigs);
    Engine::JsonDetail::WriteField(j, "appearWeight", config.appearWeight);
    Engine::JsonDetail::WriteField(j, "appearConditions", config.appearConditions);
    Engine::JsonDetail::WriteField(j, "roomAppears", config.roomAppears);
}

} // namespace Game
