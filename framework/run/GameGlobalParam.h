#pragma once
// Global battle parameters: the per-mille enhancements of the current stage and chapter, the
// parameter sets of the active room and of rooms left behind, the drops a room still waits
// for, and three one-call channels (knock-back, drop parameters, buff-effect style).
// Persistent across scene loads and never cleared with the battle singletons.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "framework/core/GameSingleton.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Game {
class RoomParam;
}

class GameGlobalParam : public GameSingleton::SingletonBehaviourGlobal<GameGlobalParam> {
    QV_COMPONENT(GameGlobalParam, GameSingleton::SingletonBehaviourGlobal<GameGlobalParam>, "GameGlobalParam")

public:
    struct BuffEffectStyle {
        static constexpr int Style_SkillCreate = 1;
        static constexpr int Style_PlayerCreate = 2;
    };

    // Knock-back of the hit whose damage call is under way.
    bool beatBack = false;
    float beatBackSpeed = 0.0f;
    Engine::Vector3 beatBackForce{0.0f, 0.0f, 0.0f};
    // 0: no filter.
    int buffEffectStyle = 0;
    std::shared_ptr<Game::RoomParam> roomParams;
    std::vector<Engine::Ref<Engine::GameObject>> roomWaitDrop;
    int monsterHpEnhance = 0;
    int monsterDamageEnhance = 0;
    int trapDamageEnhance = 0;
    int coinEnhance = 0;
    int aetherEnhance = 0;
    float deadDamage = 0.0f;
    std::function<int()> petDamageFunc;
    // Parameters of the drop whose object is being created.
    int ExtraDropParamA = 0;
    int ExtraDropParamB = 0;
    int ExtraDropParamC = 0;

    int CaculateMonsterHp(int maxHp) const;
    int CaculateMonsterDamage(int damage) const;
    int CaculateTrapDamage(int damage) const;
    int CaculateCoin(int coin) const;
    int CaculateAether(int aether) const;

    // Stores the active set under its room number, then makes `activeRoom` (may be none) active.
    void ReplaceActiveRoomParams(std::shared_ptr<Game::RoomParam> activeRoom);
    std::shared_ptr<Game::RoomParam> GetDeactiveRoomParams(int roomSeqId) const;
    void ClearDeactiveRoomParams();

    // Forgets drops that no longer exist, then tells whether any is left.
    bool IsRoomWaitDrop();

    // The knock-back ratio of the enemy movement on the object or its children, else 1.
    static float GetBeatBackForceRatio(const Engine::GameObject* obj);
    bool IsBuffEffectStyleMatch(int style) const;

private:
    std::map<int, std::shared_ptr<Game::RoomParam>> _deactiveRoomParams;
};
