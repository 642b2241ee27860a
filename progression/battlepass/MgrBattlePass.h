#pragma once
// A season of the battle pass: finished chapters earn pass experience; every level has a free
// reward and one of the paid (VIP) tier, and levels past the last reward earn an extra reward
// each. The paid tier lasts one season and grants magic powers. Every read of the saved state
// first checks whether the season has run out; a new season starts at the latest daily refresh.
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "framework/core/Singleton.h"
#include "progression/ExtraDropParam.h"

#include <optional>
#include <string>
#include <vector>

namespace Game {

class MgrBattlePass : public Utility::Singleton<MgrBattlePass> {
    QV_TYPE_NAME("Game.MgrBattlePass")

public:
    class BattlePassReward {
    public:
        class DropShow {
        public:
            std::optional<std::vector<std::string>> icons;
            std::string amount;
            QV_JSON(DropShow, icons, amount)
        };

        ExtraDropParam drop;
        bool isSelect = false;
        std::optional<std::vector<DropShow>> shows;
        std::string icon;
        std::string title;
        QV_JSON(BattlePassReward, drop, isSelect, shows, icon, title)
    };

    class BattlePassRewardGroup {
    public:
        // Element k is the reward of level k + 1.
        std::optional<std::vector<BattlePassReward>> freeRewards;
        std::optional<std::vector<BattlePassReward>> vipRewards;
        // The reward of every extra level.
        BattlePassReward extraReward;
        // Offered once chapters 1 to this are complete.
        int chapterComplete = 0;
        int id = 0;
        QV_JSON(BattlePassRewardGroup, freeRewards, vipRewards, extraReward, chapterComplete, id)

        int freeRewardCount() const { return freeRewards ? static_cast<int>(freeRewards->size()) : 0; }
    };

    class BattlePassTemplate {
    public:
        class VipEffect {
        public:
            enum TypeDef : int { Tp_None = 0, Tp_MagicPower = 1 };
            int type = Tp_None;
            int subType = 0;
            std::string param;
            int value = 0;
            std::string icon;
            std::string description;
            QV_JSON(VipEffect, type, subType, param, value, icon, description)
        };

        std::optional<std::vector<BattlePassRewardGroup>> rewardGrps;
        int maxLevel = 0;
        int maxExp = 0;
        int maxExpExtraLevel = 0;
        int dailyHugeExp = 0;
        int enterChapterExp = 0;
        int diamondExp = 0;
        int termLastTime = 0;
        int termActiveTime = 0;
        int openFuncId = 0;
        int payCost = 0;
        std::string payId;
        std::optional<std::vector<VipEffect>> vipEffects;
        QV_JSON(BattlePassTemplate, rewardGrps, maxLevel, maxExp, maxExpExtraLevel, dailyHugeExp, enterChapterExp,
            diamondExp, termLastTime, termActiveTime, openFuncId, payCost, payId, vipEffects)
    };

    class BattlePassData {
    public:
        int startTime = 0;
        int level = 0;
        int exp = 0;
        // Taken rewards: level L is bit (L - 1) % 30 of word (L - 1) / 30.
        std::optional<std::vector<int32_t>> freeReward;
        std::optional<std::vector<int32_t>> vipReward;
        int extraReward = 0;
        int rewardGrpId = 0;
        bool isVip = false;
        int dailyHugeExpCount = 0;
        int dailyRefreshTime = 0;
        bool needGuide = true;
        QV_JSON(BattlePassData, startTime, level, exp, freeReward, vipReward, extraReward, rewardGrpId, isVip,
            dailyHugeExpCount, dailyRefreshTime, needGuide)
    };

    static constexpr const char* DataSaveTag = "data/battlepass";
    static constexpr const char* ConfigPath = "Config/BattlePass";
    static constexpr int RewardBitsPerWord = 30;

    // Null only when the table is broken (the game is then quitting).
    const BattlePassTemplate* battlePassTmpl();
    // Runs the season check first; null when the table is broken.
    BattlePassData* battlePassData();

    bool IsBattlePassOpened();
    bool IsVip();
    const BattlePassRewardGroup* GetBattlePassRewardGroup();
    int GetCurrentMaxExp();
    // forceAddExp 0: a chapter was completed; otherwise bought experience, added as it is.
    void DoAddExp(int forceAddExp);
    bool IsFreeRewardTaken(int level);
    bool IsVipRewardTaken(int level);
    void DoTakeFreeReward(int level);
    void DoTakeVipReward(int level);
    void DoTakeExtraReward();
    // Extra rewards this season allows in all (taken ones included).
    int GetExtraRewardAmount();
    void OnBuyVip();
    void SetGuided();

    // The paid tier's effects that grant magic powers, for the magic-power totals.
    template <class F>
    void IterVipMagicPowers(F&& func);

private:
    friend class Utility::Singleton<MgrBattlePass>;
    MgrBattlePass() = default;

    void _checkSeason();
    void _chooseGroup();
    const BattlePassRewardGroup* _findGroup(int id) const;
    static void _setDirty();

    std::optional<BattlePassTemplate> _battlePassTmpl;
    bool _tmplBroken = false;
    // Owned by the save store.
    BattlePassData* _battlePassData = nullptr;
    const BattlePassRewardGroup* _currentRewardGrp = nullptr;
};

template <class F>
void MgrBattlePass::IterVipMagicPowers(F&& func)
{
    if (!IsVip()) {
        return;
    }
    const BattlePassTemplate* tmpl = battlePassTmpl();
    if (tmpl == nullptr || !tmpl->vipEffects) {
        return;
    }
    for (const BattlePassTemplate::VipEffect& effect : *tmpl->vipEffects) {
        if (effect.type == BattlePassTemplate::VipEffect::Tp_MagicPower) {
            func(effect.subType, effect.param, effect.value);
        }
    }
}

} // namespace Game
