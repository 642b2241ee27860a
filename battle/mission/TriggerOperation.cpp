/*
 * Carries out one operation by its type: a parameter write takes effect directly, while the other
 * types go through SceneSwitch. DoAwake has to come before DoOperation for a room parameter, since
 * it stores the room id the write uses.
 */
#include "battle/mission/TriggerOperation.h"

#include "account/MgrRootCtrl.h"
#include "battle/logic/LogicMgr.h"
#include "battle/mission/MissionAwakeParam.h"
#include "battle/mission/MissionManager.h"
#include "battle/room/RoomParam.h"
#include "battle/stage/RoomScene.h"
#include "battle/stage/RoomSceneCustomConfig.h"
#include "framework/boot/SceneSwitch.h"
#include "framework/run/GameGlobalParam.h"
#include "progression/MgrChapter.h"

namespace Game {

void TriggerOperation::DoAwake()
{
    if (operationType == Type_RoomParam) {
        _runTimeParam = MissionAwakeParam::getInstance()->GetParam(MissionAwakeParam::RoomSeqId);
    }
}

void TriggerOperation::DoOperation() const
{
    switch (operationType) {
    case Type_MissionParam:
        Mission::MissionManager::getInstance()->SetMissionParam(param, value);
        break;
    case Type_NextScene:
        SceneSwitch::TempDoSwitch(stringParam);
        break;
    case Type_RoomParam:
        // Without room parameters the write is dropped.
        if (RoomParam* room = GameGlobalParam::getInstance()->roomParams.get()) {
            room->SetParam(_runTimeParam, param, value);
        }
        break;
    case Type_RoomNextScene:
        // The path is stored before the switch is requested, so it is already set whenever the
        // switch takes place.
        RoomScene::RoomSceneConfigPath = RoomSceneCustomConfig::getInstance()->GetCustomConfig(configKey);
        SceneSwitch::TempDoSwitch(stringParam);
        break;
    case Type_NextChapter: {
        // An unknown chapter does nothing at all, so the running battle is not ended for it.
        if (MgrChapter::getInstance()->GetChapterTemplate(param) == nullptr) {
            break;
        }
        // A local copy lets the callback capture the number instead of this, so it doesn't depend
        // on the operation still existing.
        const int chapterId = param;
        SceneSwitch::TempDoSwitch(std::function<void()>([chapterId] {
            LogicMgr::getInstance()->DoLogicEnd();
            MgrRootCtrl::OpenChapter(chapterId);
        }));
        break;
    }
    default:
        break;
    }
}

} // namespace Game
