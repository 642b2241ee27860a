#pragma once
// Stars of won chapter runs: each chapter's star table lists its stars in order with a condition
// and the lasting rewards a star grants once earned; the best rating per chapter is saved under
// "data/chapterstar".
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "framework/container/OrderedMap.h"
#include "framework/core/Singleton.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class MgrChapterStar : public Utility::Singleton<MgrChapterStar> {
    QV_TYPE_NAME("Game.MgrChapterStar")

public:
    class ChapterStarTemplate {
    public:
        class StarInfo {
        public:
            enum StarConditionType : int {
                Tp_ChapterComplete = 0,
                Tp_CCWithOutRevive = 1,
                Tp_CCWithOutDead = 2,
            };

            class RewardInfo {
            public:
                enum StarRewardType : int {
                    Tp_MagicPower = 1,
                    // This chapter's loot coin raised by value ten-thousandths.
                    Tp_ThisChapterCoin_Add = 2,
                };

                int type = 0;
                int subType = 0;
                std::string param;
                int value = 0;

                QV_JSON(RewardInfo, type, subType, param, value)
            };

            int conditionType = 0;
            std::string conditionDesc;
            std::optional<std::vector<RewardInfo>> rwdInfos;
            std::string rwdDesc;

            QV_JSON(StarInfo, conditionType, conditionDesc, rwdInfos, rwdDesc)
        };

        // The chapter id.
        int id = 0;
        // Star k is element k - 1.
        std::optional<std::vector<StarInfo>> starInfos;

        QV_JSON(ChapterStarTemplate, id, starInfos)
    };

    class ConfigChapterStar {
    public:
        std::optional<std::vector<ChapterStarTemplate>> tmpls;

        QV_JSON(ConfigChapterStar, tmpls)
    };

    class ChapterStarData {
    public:
        int id = 0;
        // The best number of stars earned; at least 1 once the record exists.
        int star = 0;

        QV_JSON(ChapterStarData, id, star)
    };

    class ChapterStarDataSave {
    public:
        // In the order the records were created.
        std::optional<std::vector<ChapterStarData>> chapterStars;

        QV_JSON(ChapterStarDataSave, chapterStars)
    };

    using IterFunc = std::function<void(const ChapterStarTemplate::StarInfo::RewardInfo&)>;

    static constexpr const char* DataSaveTag = "data/chapterstar";

    MgrChapterStar();

    const ChapterStarTemplate* GetChapterStarTemplate(int chapterId);
    // 0 for a chapter without a record.
    int GetChapterStar(int chapterId);
    // Chapters that have a star record, not the sum of their stars.
    int GetChapterHasStarAmount();
    // Every reward of every earned star of every chapter, chapters in record order.
    void IterStarReward(const IterFunc& iterFunc);
    // The coin with the chapter's earned coin bonus.
    int ApplyThisChapterCoinAdd(int chapterId, int coin);
    // The stars the current run earns.
    int GetChapterWinStar();
    // Records the stars of the run just won, then lets the magic powers recompute.
    void OnChapterWin();

private:
    void _initTmpl();
    void _initData();
    ChapterStarData* _find(int chapterId);
    ChapterStarData& _append(int chapterId, int star);
    // The earned stars' rewards, skipping stars the (shortened) table no longer has.
    void _iterEarned(const ChapterStarData& data, const ChapterStarTemplate& tmpl, const IterFunc& iterFunc) const;

    std::optional<std::map<int, ChapterStarTemplate>> _chapterStarTmplMap;
    // Owned by the save store.
    ChapterStarDataSave* _dataSave = nullptr;
    // Chapter id to its record's position in chapterStars.
    Utility::OrderedMap<int, size_t> _chapterStarDataMap;
};

} // namespace Game
