#pragma once
// A single ladder of chapter milestone rewards, taken strictly in order: each rung asks for a
// number of completed stages of a chapter. The manager knows the next rung, whether its condition
// holds and records a take; the chapter reward screen grants the bundle.
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "framework/core/Singleton.h"
#include "progression/ExtraDropParam.h"

#include <optional>
#include <string>
#include <vector>

namespace Game {

class MgrChapterReward : public Utility::Singleton<MgrChapterReward> {
    QV_TYPE_NAME("Game.MgrChapterReward")

public:
    class RewardTemplate {
    public:
        // Set at load to the rung's position + 1.
        int id = 0;
        int chapterId = 0;
        int stageId = 0;
        int rewardCoin = 0;
        int rewardDiamond = 0;
        int rewardAcPoint = 0;
        int rewardAether = 0;
        ExtraDropParam rewardHeroSoul;
        // The hero-soul drop is rolled only when this is set.
        std::string rewardHeroSoulIcon;
        std::string rewardHeroSoulDesc;
        // Multiplier of every amount after the rung's video; 0 or less: no video.
        int advRatio = 0;
        std::string advId;
        QV_JSON(RewardTemplate, id, chapterId, stageId, rewardCoin, rewardDiamond, rewardAcPoint, rewardAether,
            rewardHeroSoul, rewardHeroSoulIcon, rewardHeroSoulDesc, advRatio, advId)
    };

    class ConfigChapterReward {
    public:
        std::optional<std::vector<RewardTemplate>> tmpls;
        QV_JSON(ConfigChapterReward, tmpls)
    };

    class RewardData {
    public:
        // The last rung taken, which is also the number of rungs taken.
        int takenTmplId = 0;
        QV_JSON(RewardData, takenTmplId)
    };

    static constexpr const char* DataSaveTag = "data/chapterreward";
    static constexpr const char* ConfigPath = "Config/ChapterReward";

    const RewardTemplate* GetRewardTemplate(int tmplId);
    bool IsRewardTemplateMatch(const RewardTemplate& tmpl);
    // 0 once the ladder is finished.
    int GetCurrentRewardTmplId();
    // Records the take of the next rung; checks nothing and grants nothing.
    bool TakeCurrentReward();

private:
    friend class Utility::Singleton<MgrChapterReward>;
    MgrChapterReward() = default;

    void _init();
    void _initChapterData();

    std::optional<ConfigChapterReward> _config;
    // Owned by the save store.
    RewardData* _rwdData = nullptr;
};

} // namespace Game
