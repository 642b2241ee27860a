#pragma once
// The account: currency checks and costs, action points that regenerate over time, the
// account level with its one-time rewards, opened functions, and the displayed balances that
// lag behind the real ones while reward animations fly amounts in.
#include "account/DataRoot.h"
#include "account/RootTemplate.h"
#include "engine/TypeName.h"
#include "framework/core/Singleton.h"

#include <cstdint>
#include <string_view>

namespace Game {

class MgrRoot : public Utility::Singleton<MgrRoot> {
    QV_TYPE_NAME("Game.MgrRoot")

public:
    static constexpr const char* DataSaveTag = "data/root";
    static constexpr int32_t DailyRefreshTime = 18000;
    static constexpr std::string_view DailyTimeZone = "Mountain Standard Time";
    static constexpr const char* MainSceneName = "MainScene";

    MgrRoot();

    // Owned by the save store; changed in place.
    DataRoot* dataRoot = nullptr;
    RootTemplate rootTmpl;
    int32_t showLevel = 0;
    int32_t showExp = 0;
    int32_t delayShowAcPoint = 0;
    int32_t delayShowCoin = 0;
    int32_t delayShowDiamond = 0;
    int32_t delayShowAether = 0;
    int32_t delayShowIron = 0;
    // All holds lapse at this second; 0 = no deadline.
    int32_t delayShowTime = 0;

    bool IsCoinEnough(int32_t need) const { return dataRoot->coin >= need; }
    bool IsDiamondEnough(int32_t need) const { return dataRoot->diamond >= need; }
    bool IsAetherEnough(int32_t need) const { return dataRoot->aether >= need; }
    bool IsIronEnough(int32_t need) const { return dataRoot->iron >= need; }
    // Costs never check: every spender asks the matching Is...Enough first.
    void CostCoin(int32_t need);
    void CostDiamond(int32_t need);
    void CostAether(int32_t need);
    void CostIron(int32_t need);

    bool IsAcPointEnough(int32_t need) const;
    // Settles regeneration first; CostAcPoint(0) only settles.
    void CostAcPoint(int32_t need);
    int32_t GetAcPointAdvCount() const;
    void CostAdvCount();

    bool IsGameLevelEnough(int32_t level) const { return dataRoot->level >= level; }
    const RootTemplate::LevelExpInfo* GetGameLevelTemplate(int32_t level) const;
    int32_t GetGameLevelUpgradeExp(int32_t level) const;
    // True when at least one level was gained.
    bool AddExp(int32_t exp);
    void DoGameLevelReward(bool isDouble);

    bool IsFuncOpend(int32_t funcId) const;
    void CostFuncOpend(int32_t funcId);

    void ChangeDelayShowAcPoint(int32_t value, int32_t time);
    void ChangeDelayShowCoin(int32_t value, int32_t time);
    void ChangeDelayShowDiamond(int32_t value, int32_t time);
    void ChangeDelayShowAether(int32_t value, int32_t time);
    void ChangeDelayShowIron(int32_t value, int32_t time);
    void ClearDelayShow();
    int32_t GetShowAcPoint();
    int32_t GetShowCoin();
    int32_t GetShowDiamond();
    int32_t GetShowAether();
    int32_t GetShowIron();

    static void SetDirty();

private:
    // Whole regeneration periods since acPointTime; never negative.
    int32_t _acPointPeriods(int32_t now) const;
    // A save's currency below 0 is logged and read as 0.
    void _readNegativeCurrenciesAsZero();
    void _changeDelayShow(int32_t& amount, int32_t value, int32_t time);
    void _checkDelayShowLapse();
    void _clearDelayShowAmounts();
};

} // namespace Game
