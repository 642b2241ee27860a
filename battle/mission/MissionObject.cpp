#include "battle/mission/MissionObject.h"

#include "battle/mission/MissionAwakeParam.h"
#include "engine/GameObject.h"
#include "engine/RuntimeShutdown.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/ui/MainCanvas.h"

namespace Game {

QV_REGISTER_TYPE(MissionObject)

void MissionObject::DoAwake(std::optional<std::vector<TriggerCondition>>& list)
{
    if (!list) {
        return;
    }
    for (TriggerCondition& condition : *list) {
        condition.DoAwake();
    }
}

void MissionObject::DoAwake(std::optional<std::vector<TriggerOperation>>& list)
{
    if (!list) {
        return;
    }
    for (TriggerOperation& op : *list) {
        op.DoAwake();
    }
}

bool MissionObject::IsConditionMatch(const std::optional<std::vector<TriggerCondition>>& list)
{
    if (!list) {
        return true;
    }
    for (const TriggerCondition& condition : *list) {
        if (!condition.IsConditionMatch()) {
            return false;
        }
    }
    return true;
}

namespace {
// The copies operations run from, one per nesting depth, kept from run to run: a copy assigned
// over a kept one reuses its lists' and strings' storage. Operations hold plain values only.
struct OperationCopies {
    std::vector<std::vector<TriggerOperation>> byDepth;
    size_t depth = 0;
};

OperationCopies& Copies()
{
    static OperationCopies copies;
    return copies;
}
} // namespace

void MissionObject::DoOperation(const std::optional<std::vector<TriggerOperation>>& list)
{
    if (!list) {
        return;
    }
    // A copy: an operation may end the scene that holds the list.
    OperationCopies& copies = Copies();
    const size_t depth = copies.depth;
    if (copies.byDepth.size() <= depth) {
        copies.byDepth.emplace_back();
    }
    ++copies.depth;
    struct Leave {
        OperationCopies& copies;
        ~Leave() { --copies.depth; }
    } leave{copies};
    copies.byDepth[depth].assign(list->begin(), list->end());
    // By index: an operation that runs others may add a depth, which moves the lists (not
    // their elements).
    for (size_t i = 0; i < copies.byDepth[depth].size(); ++i) {
        copies.byDepth[depth][i].DoOperation();
    }
}

void MissionObject::RegisterDirectTrigger(const std::string& tag, MissionObject* object)
{
    // The screens listed belong to one runtime: the next one lists its own.
    if (_directTrigger.empty()) {
        Engine::AtRuntimeShutdown([] { _directTrigger.clear(); });
    }
    _directTrigger[tag].emplace_back(object);
}

void MissionObject::DirectTrigger(const std::string& tag)
{
    const auto it = _directTrigger.find(tag);
    if (it == _directTrigger.end()) {
        return;
    }
    std::vector<Engine::Ref<MissionObject>>& list = it->second;
    std::erase_if(list, [](const Engine::Ref<MissionObject>& entry) { return entry.get() == nullptr; });
    // A check may register or end others: walk a copy.
    const std::vector<Engine::Ref<MissionObject>> pass = list;
    const int now = GameLogicGlobal::getInstance()->timeCount;
    for (const Engine::Ref<MissionObject>& entry : pass) {
        if (MissionObject* object = entry.get()) {
            object->OnCheckTrigger(now);
        }
    }
}

void MissionObject::Awake()
{
    triggered = false;
    DoAwake(conditions);
    DoAwake(operation);
    _roomSeqId = MissionAwakeParam::getInstance()->GetParam(MissionAwakeParam::RoomSeqId);
    if (_roomSeqId >= 1 && _roomSeqId < GameLogicGlobal::getInstance()->roomCount) {
        // A room already passed in a resumed run: stays hidden and idle.
        gameObject()->SetActive(false);
        return;
    }
    if (_useActive) {
        DnEnable();
        gameObject()->SetActive(false);
    }
}

void MissionObject::Start()
{
    if (_checkTimer == nullptr) {
        DnEnable();
    }
}

void MissionObject::DnEnable()
{
    if (_checkTimer != nullptr) {
        return;
    }
    GameLogicGlobal* g = GameLogicGlobal::getInstance();
    const Engine::Ref<MissionObject> self(this);
    _checkTimer = g->timer.AddConstTimer(g->timeCount, LogicCheckFrequency,
        [self](int triggerTime) {
            MissionObject* object = self.get();
            return object != nullptr && object->OnCheckTrigger(triggerTime);
        },
        true);
}

bool MissionObject::IsConditionMatch() { return IsConditionMatch(conditions); }

void MissionObject::OnTriggered()
{
    DoOperation(operation);
    _triggerCompleted = true;
    if (_isDirty) {
        _isDirty = false;
        OnCheckTrigger(GameLogicGlobal::getInstance()->timeCount);
    }
}

void MissionObject::OnTriggerReset()
{
    _triggerCompleted = false;
    if (_isDirty) {
        _isDirty = false;
        OnCheckTrigger(GameLogicGlobal::getInstance()->timeCount);
    }
}

bool MissionObject::OnCheckTrigger(int /*triggerTime*/)
{
    if (triggered && !isCanReset) {
        _checkTimer = nullptr;
        return false;
    }
    const bool match = IsConditionMatch();
    if (match && !triggered) {
        triggered = true;
        if (_useActive) {
            _setShown(true);
            // Its texts are localized at the end of the frame.
            MainCanvas::OnObjectDirty();
        }
        OnTriggered();
        if (!_triggerCompleted) {
            _isDirty = true;
        }
    } else if (!match && triggered) {
        triggered = false;
        if (_useActive) {
            _setShown(false);
        }
        OnTriggerReset();
        if (_triggerCompleted) {
            _isDirty = true;
        }
    }
    const GameLogicGlobal* g = GameLogicGlobal::getInstance();
    if (_roomSeqId > 0 && _useActiveRoomFast && _checkTimer != nullptr) {
        const int interval = _roomSeqId == g->roomCount ? GameLogicGlobal::frameTime : LogicCheckFrequency;
        if (_checkTimer->constInterval != interval) {
            _checkTimer->constInterval = interval;
        }
    }
    return true;
}

void MissionObject::DoDisable()
{
    triggered = true;
    if (_checkTimer != nullptr) {
        GameLogicGlobal::getInstance()->timer.RemoveTimer(_checkTimer);
        _checkTimer = nullptr;
    }
}

void MissionObject::_setShown(bool shown)
{
    gameObject()->SetActive(shown);
}

} // namespace Game
