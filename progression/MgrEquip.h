#pragma once
// The equipment catalogue: quality and type rows, the per-equipment templates with their
// attribute, upgrade, fuse and dismantle tables, and the rules derived from them.
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/TypeName.h"
#include "engine/ui/Image.h"
#include "framework/core/Singleton.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class EquipData;

class MgrEquip : public Utility::Singleton<MgrEquip> {
    QV_TYPE_NAME("Game.MgrEquip")

public:
    class EquipQualityTemplate {
    public:
        // Position + 1, whatever the file says.
        int32_t id = 0;
        std::string name;
        std::array<int32_t, 3> colorNum{};
        int32_t qualityBase = 0;
        int32_t qualityHigh = 0;
        Engine::Color color{};

        QV_JSON(EquipQualityTemplate, id, name, colorNum, qualityBase, qualityHigh)
    };

    class EquipTypeTemplate {
    public:
        int32_t id = 0;
        std::string name;

        QV_JSON(EquipTypeTemplate, id, name)
    };

    class EquipTemplateConfig {
    public:
        std::vector<EquipQualityTemplate> equipQualitys;
        std::vector<EquipTypeTemplate> equipTypes;
        int32_t equipEnhanceOpenFuncId = 0;

        QV_JSON(EquipTemplateConfig, equipQualitys, equipTypes, equipEnhanceOpenFuncId)
    };

    class EquipAttributeTemplate {
    public:
        enum AttrType : int32_t {
            Tp_MaxHp = 1,
            Tp_Attack = 2,
            Tp_Skill = 3,
            Tp_MaxHpPct = 4,
            Tp_AttackPct = 5,
        };

        class AttrValue {
        public:
            int32_t level = 0;
            int32_t quality = 0;
            int32_t value = 0;
            std::string valueStr;

            QV_JSON(AttrValue, level, quality, value, valueStr)
        };

        static const std::array<std::string, 2> AttrName;

        int32_t id = 0;
        int32_t attrType = 0;
        std::string desc;
        std::vector<AttrValue> values;
        // [quality - 1][level]: the value of that cell, or null; built at load.
        std::vector<std::vector<const AttrValue*>> qualityLevelMap;
        std::optional<std::vector<int32_t>> qualityLevelLimit;

        // The highest level reachable at a quality.
        int32_t GetQualityLevel(int32_t quality) const;
        // The lowest quality with values; 0 when none.
        int32_t GetAttrValueMinQuality() const;
        const AttrValue* GetAttrValue(int32_t quality, int32_t level) const;
        std::string GetAttrDesc(const AttrValue& valTmpl) const;

        QV_JSON(EquipAttributeTemplate, id, attrType, desc, values, qualityLevelLimit)
    };

    class EquipUpgradeTemplate {
    public:
        int32_t id = 0;
        // Entry L is the cost of going from level L to L + 1; entry 0 is never charged.
        std::vector<int32_t> costCoins;
        // Entry j: costCoins[1] + ... + costCoins[j]; set at load.
        std::vector<int32_t> costTotalCoins;

        int32_t GetCostCoin(int32_t level) const;

        QV_JSON(EquipUpgradeTemplate, id, costCoins)
    };

    class EquipFuseTemplate {
    public:
        class FuseQualityTemplate {
        public:
            enum CostEquipsType : int32_t {
                Tp_TmplQuality = 1,
                Tp_Quality = 2,
            };

            // -1: never fused further; above 0: the account level needed.
            int32_t gameLevel = 0;
            std::vector<int32_t> costEquips;

            static bool IsEquipMatch(const EquipData& eqDataA, const EquipData& eqDataB, int32_t costEqType);

            QV_JSON(FuseQualityTemplate, gameLevel, costEquips)
        };

        int32_t id = 0;
        std::vector<FuseQualityTemplate> fuseQualitys;

        const FuseQualityTemplate* GetFuseQualityTemplate(int32_t quality) const;

        QV_JSON(EquipFuseTemplate, id, fuseQualitys)
    };

    class EquipDismantleTemplate {
    public:
        class BaseReward {
        public:
            int32_t coin = 0;
            int32_t iron = 0;

            QV_JSON(BaseReward, coin, iron)
        };

        int32_t id = 0;
        std::vector<BaseReward> qualityReward;

        QV_JSON(EquipDismantleTemplate, id, qualityReward)
    };

    class EquipTemplate {
    public:
        int32_t id = 0;
        int32_t type = 0;
        // 0: any hero; otherwise only the hero of that template id.
        int32_t subType = 0;
        std::string name;
        std::string desc;
        int32_t icon = 0;
        std::optional<std::vector<int32_t>> baseAttrIds;
        std::optional<std::vector<int32_t>> extraAttrIds;
        int32_t upgradeTmplId = 0;
        int32_t fuseTmplId = 0;
        int32_t dismantleTmplId = 0;
        // Resolved at load; shared with every template naming the same ids.
        std::optional<std::vector<const EquipAttributeTemplate*>> baseAttrs;
        std::optional<std::vector<const EquipAttributeTemplate*>> extraAttrs;
        const EquipUpgradeTemplate* upgradeTmpl = nullptr;
        const EquipFuseTemplate* fuseTmpl = nullptr;
        const EquipDismantleTemplate* dismantleTmpl = nullptr;

        int32_t GetQualityMaxLevel(int32_t quality) const;
        // The type tag of the template's type.
        static void ShowEquipTag(Engine::Image* image, const EquipTemplate& tmpl);
        // The sub-type tag, hidden for equipment any hero wears; nothing without an image.
        void ShowSubTypeTag(Engine::Image* image) const;

        QV_JSON(EquipTemplate, id, type, subType, name, desc, icon, baseAttrIds, extraAttrIds, upgradeTmplId,
            fuseTmplId, dismantleTmplId)
    };

    // Slot i of a hero takes equipment of type HeroEquipTypes[i].
    static constexpr std::array<int32_t, 6> HeroEquipTypes{1, 2, 3, 4, 5, 5};
    static constexpr int32_t EquipDefaultLevel = 1;

    int32_t GetQualityAmount();
    static bool IsEquipEnhanceOpen();
    // Null (logged) when the equipment has no file.
    const EquipTemplate* GetEquipTemplate(int32_t equipId);
    // Both expect a value from 1 to the row count.
    const EquipQualityTemplate* GetEquipQualityTemplate(int32_t quality);
    const EquipTypeTemplate* GetEquipTypeTemplate(int32_t type);
    const EquipDismantleTemplate::BaseReward* GetEquipDismantleBaseReward(int32_t equipId, int32_t quality);
    int32_t GetEquipDismantleLevelReward(int32_t equipId, int32_t level);

private:
    void _loadCatalogue();
    template <class T>
    const T* _subTable(std::map<int32_t, std::unique_ptr<T>>& cache, const char* folder, int32_t id);

    std::map<int32_t, std::unique_ptr<EquipAttributeTemplate>> _eqAttrTmplMap;
    std::map<int32_t, std::unique_ptr<EquipUpgradeTemplate>> _eqUpgradeTmplMap;
    std::map<int32_t, std::unique_ptr<EquipFuseTemplate>> _eqFuseTmplMap;
    std::map<int32_t, std::unique_ptr<EquipDismantleTemplate>> _eqDismantleTmplMap;
    std::map<int32_t, std::unique_ptr<EquipTemplate>> _eqTmplMap;
    std::optional<std::vector<EquipQualityTemplate>> _eqQualityTmplAry;
    std::vector<EquipTypeTemplate> _eqTypeTmplAry;
    static inline int32_t _equipEnhanceOpenFuncId = 0;
};

} // namespace Game
