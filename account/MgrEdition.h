#pragma once
// The current edition: its configuration path map and its feature permissions. The edition's
// name is the SDK facade's; it is selected once, at the first configuration read.
#include "engine/Json.h"
#include "engine/Runtime.h"
#include "framework/core/SingletonBehaviourGlobal.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

class MgrEdition : public Utility::SingletonBehaviourGlobal<MgrEdition> {
    QV_COMPONENT(MgrEdition, Utility::SingletonBehaviourGlobal<MgrEdition>, "Game.MgrEdition")

public:
    struct EditionInfo {
        struct EditionConfigReplace {
            std::string path;
            std::string editionPath;
            QV_JSON(EditionConfigReplace, path, editionPath)
        };
        struct EditionPermission {
            static constexpr std::string_view Key_ShopDiamond = "ShopDiamond";
            static constexpr std::string_view Key_ShopGift = "ShopGift";
            static constexpr std::string_view Key_ShopBattlePass = "ShopBattlePass";
            static constexpr std::string_view Key_BattlePass = "BattlePass";
            static constexpr std::string_view Key_TimeLimitGift = "TimeLimitGift";
            static constexpr std::string_view Key_ShopBaoxiangAnima = "ShopBaoxiangAnima";
            static constexpr std::string_view Key_DailyGift = "DailyGift";
            static constexpr std::string_view Key_DailySign = "DailySign";

            std::string key;
            bool prohibit = false;
            QV_JSON(EditionPermission, key, prohibit)
        };

        std::string editionName;
        std::optional<std::vector<EditionPermission>> permits;
        std::optional<std::vector<EditionConfigReplace>> cfgs;

        // Rebuilds both maps from the lists; false (with the error logged) when a list repeats
        // a path or a key.
        bool DoInit();
        const std::map<std::string, std::string, std::less<>>& cfgPathMap() const { return _cfgPathMap; }
        const std::map<std::string, bool, std::less<>>& permitMap() const { return _permitMap; }

        QV_JSON(EditionInfo, editionName, permits, cfgs)

    private:
        std::map<std::string, std::string, std::less<>> _cfgPathMap;
        std::map<std::string, bool, std::less<>> _permitMap;
    };

    struct EditionInfoCfg {
        std::vector<EditionInfo> infos;
        QV_JSON(EditionInfoCfg, infos)
    };

    static constexpr std::string_view kEditionPath = "Config/Edition";

    // Loads the edition table and selects the edition, once.
    static void DoInit();
    // The edition's replacement for `path`, or `path` itself.
    static std::string GetConfigPath(std::string_view path);
    // False only when the edition lists `key` as prohibited.
    static bool GetPermission(std::string_view key);
    static const EditionInfoCfg& editionCfg();
    // The wanted or selected edition's name, without selecting.
    static std::optional<std::string> editionName();
    static void DoSwitchEdition(std::string_view edName);

    void Awake() override;

private:
    void _doInit();

    std::optional<EditionInfo> _editionInfo;
    EditionInfoCfg _editionCfg;
    std::optional<std::string> _editionName;
    // The table could not give an edition; it is not read again in this process.
    bool _failed = false;
};

} // namespace Game
