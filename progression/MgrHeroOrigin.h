#pragma once
// Hero origins: for each origin a description and the ways to obtain the hero.
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "framework/core/Singleton.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class MgrHeroOrigin : public Utility::Singleton<MgrHeroOrigin> {
    QV_TYPE_NAME("Game.MgrHeroOrigin")

public:
    class HeroSourceTemplate {
    public:
        int32_t id = 0;
        std::string iconPath;
        std::string title;
        std::string desc;

        QV_JSON(HeroSourceTemplate, id, iconPath, title, desc)
    };

    class HeroOriginTemplate {
    public:
        int32_t id = 0;
        std::string desc;
        std::vector<int32_t> source;
        // One row per id of source, in that order; linked at load.
        std::vector<const HeroSourceTemplate*> sourceTmpls;

        QV_JSON(HeroOriginTemplate, id, desc, source)
    };

    class HeroOriginConfig {
    public:
        std::vector<HeroOriginTemplate> origins;
        std::vector<HeroSourceTemplate> sources;

        QV_JSON(HeroOriginConfig, origins, sources)
    };

    const HeroOriginTemplate* GetHeroOriginTemplate(int32_t originId);

private:
    void _load();

    std::optional<std::map<int32_t, HeroOriginTemplate>> _hOriginTmplMap;
    std::map<int32_t, HeroSourceTemplate> _hSourceTmplMap;
};

} // namespace Game
