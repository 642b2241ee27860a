#pragma once
// The hero catalogue: one template per hero, the star-upgrade tables with their per-star
// gains, costs and star skills, the quality rows, and the two hero orders of the hero list.
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/TypeName.h"
#include "framework/core/Singleton.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class PlayerData;

class MgrHero : public Utility::Singleton<MgrHero> {
    QV_TYPE_NAME("Game.MgrHero")

public:
    class HeroStarUpgradeTemplate {
    public:
        class StarSkill {
        public:
            enum SkillType : int32_t {
                Tp_Skill = 1,
                Tp_MagicPower = 2,
                Tp_ExtraDropSupply = 3,
                Tp_AttackPct = 4,
                Tp_MaxHpPct = 5,
            };

            int32_t skillType = 0;
            int32_t skillSubType = 0;
            std::string skillParam;
            int32_t skillValue = 0;

            QV_JSON(StarSkill, skillType, skillSubType, skillParam, skillValue)
        };

        // Row i takes a hero from star initStar + i to initStar + i + 1.
        class UpgradeInfo {
        public:
            int32_t star = 0;
            int32_t addMaxHp = 0;
            int32_t addAttack = 0;
            // Running sums up to this row, set at load.
            int32_t addMaxHpTotal = 0;
            int32_t addAttackTotal = 0;
            int32_t needSoul = 0;
            int32_t needCoin = 0;
            std::optional<std::vector<StarSkill>> starSkills;
            std::string skillDescription;
            int32_t showStyle = 0;

            QV_JSON(UpgradeInfo, star, addMaxHp, addAttack, needSoul, needCoin, starSkills, skillDescription, showStyle)
        };

        int32_t id = 0;
        std::vector<UpgradeInfo> upgradeInfos;

        QV_JSON(HeroStarUpgradeTemplate, id, upgradeInfos)
    };

    class HeroTemplate {
    public:
        enum UnlockStyleDef : int32_t {
            Tp_Chapter = 0,
            Tp_Diamond = 1,
            Tp_Payment = 2,
        };

        class VirtualSkill {
        public:
            std::string name;
            std::string desc;
            int32_t icon = 0;

            QV_JSON(VirtualSkill, name, desc, icon)
        };

        int32_t id = 0;
        std::string name;
        std::string title;
        std::string desc;
        int32_t offense = 0;
        int32_t defense = 0;
        int32_t utility = 0;
        int32_t originId = 0;
        int32_t maxHp = 0;
        int32_t attack = 0;
        int32_t quality = 0;
        int32_t initStar = 0;
        int32_t upgradeStarId = 0;
        // Linked at load; null when upgradeStarId names no table.
        const HeroStarUpgradeTemplate* upgradeStarTmpl = nullptr;
        int32_t equipSubType = 0;
        int32_t unlockSoul = 0;
        std::string unlockDesc2;
        std::string unlockDesc;
        int32_t unlockStyle = Tp_Chapter;
        int32_t unlockParam = 0;
        int32_t sortId = 0;
        std::optional<std::vector<VirtualSkill>> vSkills;

        // The row that reaches `star`; null at or below initStar and past the table.
        const HeroStarUpgradeTemplate::UpgradeInfo* GetStarUpgradeInfo(int32_t star) const;

        QV_JSON(HeroTemplate, id, name, title, desc, offense, defense, utility, originId, maxHp, attack, quality,
            initStar, upgradeStarId, equipSubType, unlockSoul, unlockDesc2, unlockDesc, unlockStyle, unlockParam,
            sortId, vSkills)
    };

    class HeroQualityTemplate {
    public:
        std::string name;
        std::array<int32_t, 3> colorNum{};
        // colorNum / 255, opaque; set at load.
        Engine::Color color{};

        QV_JSON(HeroQualityTemplate, name, colorNum)
    };

    class HeroTemplateConfig {
    public:
        std::vector<HeroStarUpgradeTemplate> heroStarUpgrades;
        std::vector<HeroTemplate> heros;
        std::vector<HeroQualityTemplate> qualitys;
        int32_t superStarHintFuncId = 0;

        QV_JSON(HeroTemplateConfig, heroStarUpgrades, heros, qualitys, superStarHintFuncId)
    };

    int32_t heroIdMax();
    const HeroTemplate* GetHeroTemplate(int32_t keyId);
    const HeroStarUpgradeTemplate* GetHeroStarUpgradeTemplate(int32_t keyId);
    // The quality must lie from 1 to the row count.
    Engine::Color GetQualityColor(int32_t quality);
    std::string GetQualityName(int32_t quality);
    bool IsNeedSuperStarHint();
    void SetSuperStarHinted();

    // -1 when the first goes first, else 1; never 0, so not an ordering for std::sort.
    static int CompareHero(const PlayerData& heroA, const PlayerData& heroB);
    static int CompareHero(const HeroTemplate& tmplA, const HeroTemplate& tmplB);

private:
    void _load();
    const HeroQualityTemplate* _quality(int32_t quality);

    int32_t _heroIdMax = 0;
    std::map<int32_t, HeroStarUpgradeTemplate> _heroStarUpgradeTmplMap;
    std::optional<std::map<int32_t, HeroTemplate>> _heroTmplMap;
    std::vector<HeroQualityTemplate> _heroQualityTmpls;
    int32_t _superStarHintFuncId = 0;
};

} // namespace Game
