#pragma once
// The language table: every text key turned into the current language's text. The language is
// the system language when "Config/Lang" lists it, else the first one listed; it is settled at
// the first lookup.
#include "engine/Json.h"
#include "engine/Runtime.h"
#include "framework/core/SingletonBehaviourGlobal.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

class MgrLang : public Utility::SingletonBehaviourGlobal<MgrLang> {
    QV_COMPONENT(MgrLang, Utility::SingletonBehaviourGlobal<MgrLang>, "Game.MgrLang")

public:
    struct LangPair {
        std::string str;
        std::string desc;
        QV_JSON(LangPair, str, desc)
    };
    struct LangTranslate {
        std::string path;
        std::string name;
        QV_JSON(LangTranslate, path, name)
    };
    struct LangConfig {
        std::vector<LangPair> configs;
        std::vector<LangTranslate> translates;
        std::optional<std::vector<std::string>> resTransPaths;
        QV_JSON(LangConfig, configs, translates, resTransPaths)
    };
    struct LangTransConfig {
        std::vector<LangPair> translates;
        QV_JSON(LangTransConfig, translates)
    };
    struct LangResourceTranslate {
        struct TransPair {
            std::string name;
            std::string desc;
            QV_JSON(TransPair, name, desc)
        };
        std::string str;
        std::vector<TransPair> trans;
        QV_JSON(LangResourceTranslate, str, trans)
    };
    struct LangResourceTranslateConfig {
        std::vector<LangResourceTranslate> configs;
        QV_JSON(LangResourceTranslateConfig, configs)
    };

    static constexpr std::string_view kLangPath = "Config/Lang";

    // The current language's text for `str`, or `str` itself.
    static std::string GetDesc(std::string_view str);
    static std::string langName();
    static const std::vector<LangTranslate>& langTransTmpl();
    // Makes `langName` current and builds the table again (the choice rule is not applied).
    static void SwitchLang(std::string_view langName);

private:
    void _ensure();
    void _init();
    void _initLangMap();
    void _add(const std::string& path, const std::string& key, const std::string& text);
    std::string _lookup(std::string_view str) const;

    std::optional<std::map<std::string, std::string, std::less<>>> _langMap;
    std::optional<std::string> _langName;
    std::optional<std::vector<LangTranslate>> _langTransTmpl;
};

} // namespace Game
