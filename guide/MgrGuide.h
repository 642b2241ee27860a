#pragma once
// The tutorial guide's data: guide templates chained into sequences, the closed guides saved
// under "data/guide", and the special functions other screens follow while a guide is open.
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "framework/core/Singleton.h"
#include "guide/GuideTarget.h"

#include <cstdint>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class MgrGuide : public Utility::Singleton<MgrGuide> {
    QV_TYPE_NAME("Game.MgrGuide")

public:
    static constexpr const char* DataSaveTag = "data/guide";

    class GuideTemplate {
    public:
        class GuideCondition {
        public:
            int32_t type = 0;
            int32_t paramA = 0;

            QV_JSON(GuideCondition, type, paramA)
        };

        enum ConditionType : int32_t {
            Tp_HeroEquiped = 1,
            Tp_HeroEquipedUpgrade = 2,
            Tp_TechnologyUpgrade = 3,
            Tp_EquipEnhanceOpen = 4,
            // A piece no hero wears is in the bag: a first guide to wear one can be followed.
            Tp_EquipInBag = 5,
        };

        int32_t id = 0;
        std::optional<std::vector<GuideCondition>> showConditions;
        std::optional<std::vector<GuideCondition>> closeConditions;
        std::optional<std::vector<int32_t>> targetKeys;
        std::optional<GuideTarget::ActiveCondition> targetActiveCondition;
        std::string name;
        int32_t prevId = 0;
        // Linked at load.
        const GuideTemplate* prevTmpl = nullptr;
        const GuideTemplate* nextTmpl = nullptr;

        QV_JSON(GuideTemplate, id, showConditions, closeConditions, targetKeys, targetActiveCondition, name, prevId)
    };

    class SpecialFuncTemplate {
    public:
        enum TypeDef : int32_t {
            Tp_HeroListTop = 1,
            Tp_DismantleHide = 2,
        };

        int32_t type = 0;
        int32_t param = 0;
        // In force while this guide is not closed.
        int32_t guideId = 0;

        QV_JSON(SpecialFuncTemplate, type, param, guideId)
    };

    class GuideConfig {
    public:
        std::vector<GuideTemplate> guides;
        std::optional<std::vector<SpecialFuncTemplate>> spFuncs;

        QV_JSON(GuideConfig, guides, spFuncs)
    };

    class GuideSequence {
    public:
        int32_t firstGuideId = 0;
        std::vector<const GuideTemplate*> seqList;
        int32_t activeIndex = 0;
    };

    class DataGuide {
    public:
        // 31 guide ids a word, as the account's opened functions.
        std::optional<std::vector<int32_t>> closedGuide;

        QV_JSON(DataGuide, closedGuide)
    };

    MgrGuide();

    std::map<int32_t, GuideSequence>& guideSequences();
    const GuideTemplate* GetGuideTemplate(int32_t guideId);
    // The first entry of the type whose guide is still open; entries of closed guides are
    // dropped for the rest of the process.
    const SpecialFuncTemplate* GetGuideSpecialFuncTmpl(SpecialFuncTemplate::TypeDef type);
    // Every condition holds; none (or an empty list) holds too. An unknown type fails the list.
    bool IsConditionMatch(const std::optional<std::vector<GuideTemplate::GuideCondition>>& conditions) const;
    bool IsGuideClosed(int32_t guideId);
    void DoGuideClosed(int32_t guideId);

private:
    void _loadGuideConfig();
    DataGuide& _data();

    std::map<int32_t, std::deque<SpecialFuncTemplate>> _spFuncMap;
    // Present once the configuration is loaded.
    std::optional<std::map<int32_t, GuideTemplate>> _guideTmpls;
    std::map<int32_t, GuideSequence> _guideSequenceMap;
    // Index: condition type - 1.
    std::array<std::function<bool(int32_t paramA)>, 5> _conditionCheckFuncs;
    DataGuide* _dataGuide = nullptr;
};

} // namespace Game
