/*
 * Serves hero origins from a table that is read on the first lookup and then kept in memory, with
 * source ids resolved to pointers.
 */
#include "progression/MgrHeroOrigin.h"

#include "framework/config/ConfigTable.h"

namespace Game {

void MgrHeroOrigin::_load()
{
    if (_hOriginTmplMap) {
        return;
    }
    // Set before the load, so a table that fails to load leaves an empty map and is not tried
    // again.
    _hOriginTmplMap.emplace();
    std::optional<HeroOriginConfig> config = ConfigTable::Load<HeroOriginConfig>("Config/HeroOrigin");
    if (!config) {
        return;
    }
    for (HeroOriginTemplate& origin : config->origins) {
        const int32_t id = origin.id;
        _hOriginTmplMap->emplace(id, std::move(origin));
    }
    for (HeroSourceTemplate& source : config->sources) {
        const int32_t id = source.id;
        _hSourceTmplMap.emplace(id, std::move(source));
    }
    // Linking waits until the sources are all stored; map nodes do not move, so the pointers stay
    // valid. When ids repeat, emplace keeps the first row.
    for (auto& [id, origin] : *_hOriginTmplMap) {
        for (const int32_t sourceId : origin.source) {
            const auto it = _hSourceTmplMap.find(sourceId);
            if (it == _hSourceTmplMap.end()) {
                ConfigTable::Broken("Config/HeroOrigin origin " + std::to_string(id) + " source " +
                    std::to_string(sourceId) + " not exist");
                return;
            }
            origin.sourceTmpls.push_back(&it->second);
        }
    }
}

const MgrHeroOrigin::HeroOriginTemplate* MgrHeroOrigin::GetHeroOriginTemplate(int32_t originId)
{
    _load();
    const auto it = _hOriginTmplMap->find(originId);
    return it != _hOriginTmplMap->end() ? &it->second : nullptr;
}

} // namespace Game
