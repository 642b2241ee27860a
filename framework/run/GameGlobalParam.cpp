/*
 * Scales battle values by per-mille enhancements, keeps the parameter sets of rooms left behind,
 * and answers small battle queries. The scaling methods read the enhancement fields at call time,
 * so a changed enhancement affects only later calls. Monster health has its own rounding, while
 * the other four values share one integer formula.
 */
#include "framework/run/GameGlobalParam.h"

#include "battle/room/RoomParam.h"
#include "enemy/move/EnemyRun.h"
#include "framework/container/Int32.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

QV_REGISTER_TYPE(GameGlobalParam)

namespace {

// value + value * E / 1000 in 32-bit integers, the quotient truncated toward zero.
int EnhanceInt(int value, int enhance)
{
    // With enhance 100, 250 becomes 250 + 25000 / 1000 = 275; with -50, 15 stays 15, because -750
    // / 1000 truncates to 0.
    return Utility::WrapAdd(value, Utility::WrapMul(value, enhance) / 1000);
}

} // namespace

// Unlike EnhanceInt, 15 with an enhancement of -50 gives floor(-0.75) = -1 and so 14.
int GameGlobalParam::CaculateMonsterHp(int maxHp) const
{
    // Single precision and rounded down, so a negative enhancement rounds away from zero.
    const float extra = std::floor((static_cast<float>(maxHp) * static_cast<float>(monsterHpEnhance)) / 1000.0f);
    constexpr float lowest = static_cast<float>(std::numeric_limits<int>::min());
    // 2^31 as a float: anything at or above it does not fit.
    constexpr float beyond = -lowest;
    // Casting a float outside the int range is undefined behaviour, so the extra is clamped before
    // the cast.
    const int whole = extra >= beyond ? std::numeric_limits<int>::max()
        : extra < lowest             ? std::numeric_limits<int>::min()
                                     : static_cast<int>(extra);
    return Utility::WrapAdd(maxHp, whole);
}

int GameGlobalParam::CaculateMonsterDamage(int damage) const { return EnhanceInt(damage, monsterDamageEnhance); }
int GameGlobalParam::CaculateTrapDamage(int damage) const { return EnhanceInt(damage, trapDamageEnhance); }
int GameGlobalParam::CaculateCoin(int coin) const { return EnhanceInt(coin, coinEnhance); }
int GameGlobalParam::CaculateAether(int aether) const { return EnhanceInt(aether, aetherEnhance); }

void GameGlobalParam::ReplaceActiveRoomParams(std::shared_ptr<Game::RoomParam> activeRoom)
{
    if (roomParams) {
        // A set stored earlier under the same room number is overwritten.
        _deactiveRoomParams[roomParams->roomSeqId] = roomParams;
    }
    roomParams = std::move(activeRoom);
}

std::shared_ptr<Game::RoomParam> GameGlobalParam::GetDeactiveRoomParams(int roomSeqId) const
{
    const auto it = _deactiveRoomParams.find(roomSeqId);
    return it == _deactiveRoomParams.end() ? nullptr : it->second;
}

void GameGlobalParam::ClearDeactiveRoomParams() { _deactiveRoomParams.clear(); }

bool GameGlobalParam::IsRoomWaitDrop()
{
    std::erase_if(roomWaitDrop, [](const Engine::Ref<Engine::GameObject>& drop) { return !drop; });
    return !roomWaitDrop.empty();
}

float GameGlobalParam::GetBeatBackForceRatio(const Engine::GameObject* obj)
{
    if (!Engine::IsAlive(obj)) {
        return 1.0f;
    }
    const EnemyRun* run = obj->GetComponentInChildren<EnemyRun>();
    return run ? run->beatBackForceRatio : 1.0f;
}

bool GameGlobalParam::IsBuffEffectStyleMatch(int style) const
{
    // One shared bit is enough: style 3 passes a filter of 2, style 1 does not. Zero on either
    // side passes.
    return style == 0 || buffEffectStyle == 0 || (style & buffEffectStyle) != 0;
}
