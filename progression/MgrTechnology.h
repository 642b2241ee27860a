#pragma once
// Technology research: one chain researched strictly in order, each technology adding one effect
// for every hero. Keeps the chain, the saved research position under "data/technology" and the
// per-effect totals hero stats read.
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "framework/core/Singleton.h"
#include "framework/config/TextFormat.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class MgrTechnology : public Utility::Singleton<MgrTechnology> {
    QV_TYPE_NAME("Game.MgrTechnology")

public:
    class TechnologyAttribute {
    public:
        static constexpr int TypeTotalCountAmount = 5;

        enum TypeDef : int {
            Tp_Skill = 0,
            Tp_MaxHp = 1,
            Tp_Attack = 2,
            Tp_MaxHpPct = 3,
            Tp_AttackPct = 4,
            Tp_EquipBaseAttrPct = 5,
        };

        int id = 0;
        int icon = 0;
        int bgStyle = 0;
        std::string desc;
        std::optional<std::vector<std::string>> descParamFormats;
        // descParams[0] is also the effect's amount.
        std::optional<std::vector<float>> descParams;
        std::optional<std::vector<float>> descParamPreFormats;
        int type = Tp_Skill;
        std::string skillPath;

        // The effect's amount: descParams[0] truncated toward zero.
        int amount() const;
        // The value shown for parameter idx: the filled format text, or the bare number.
        Utility::TextArg GetDescParam(int idx) const;

        QV_JSON(TechnologyAttribute, id, icon, bgStyle, desc, descParamFormats, descParams, descParamPreFormats, type,
            skillPath)
    };

    class TechnologyTemplate {
    public:
        // Position + 1 in the chain, set at load.
        int id = 0;
        int costCoin = 0;
        int costAether = 0;
        int costDiamond = 0;
        // -1: never researchable; above 0: the account level required; otherwise no gate.
        int gameLevel = 0;
        std::string name;
        int attributeId = 0;
        // Linked at load; the chain owns it.
        const TechnologyAttribute* attrTmpl = nullptr;

        int GetRealCostCoin() const;
        int GetRealCostAether() const;
        int GetRealCostDiamond() const { return costDiamond; }

        QV_JSON(TechnologyTemplate, id, costCoin, costAether, costDiamond, gameLevel, name, attributeId)
    };

    class ConfigTechnology {
    public:
        std::optional<std::vector<TechnologyAttribute>> attrs;
        std::optional<std::vector<TechnologyTemplate>> tmpls;

        QV_JSON(ConfigTechnology, attrs, tmpls)
    };

    class TechnologyData {
    public:
        // Technologies 1 to technologyId are researched.
        int technologyId = 0;

        QV_JSON(TechnologyData, technologyId)
    };

    static constexpr const char* DataSaveTag = "data/technology";

    int currentTechnologyId();
    void currentTechnologyId(int value);
    int MaxTechnologyId();
    const TechnologyTemplate* GetTechnologyTemplate(int id);
    const TechnologyAttribute* GetTechnologyAttribute(int attributeId);
    // The total of effect type 1 to 5; 0 for any other type.
    int GetCurrentTotalCount(int type);
    // Why the next technology cannot be bought now, in the order the screen refuses.
    enum class UpgradeGate {
        Open,
        ChainEnd,
        NotEnoughCoin,
        NotEnoughAether,
        NotEnoughDiamond,
        GameLevelLimit,
        GameLevelNotEnough,
    };
    // The price gates first, then the account level gate; the notification dot asks the same.
    UpgradeGate GetTechnologyUpgradeGate();
    // Researches the next technology; the caller has checked and taken its price.
    void TechnologyUpgrade();
    // Gives the rebuilt squad the skill of every researched skill technology, in chain order.
    void ActiveTechnologySkill();

private:
    void _initTmpl();
    void _initData();
    void _addTotal(const TechnologyTemplate& tmpl);

    std::optional<std::vector<TechnologyTemplate>> _technologyTmpls;
    std::map<int, TechnologyAttribute> _techAttributeMap;
    // Owned by the save store.
    TechnologyData* _dataSave = nullptr;
    std::array<int, TechnologyAttribute::TypeTotalCountAmount> _currentTotalCount{};
};

} // namespace Game
