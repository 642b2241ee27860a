/*
 * Fetches configuration text and builds skills from templates. Both skill loaders reduce their
 * input to a resource path and a source id and meet in _loadSkill, which takes the template from
 * the cache or loads it, then makes a new skill on each call. A failure is logged and gives an
 * empty text or a null skill, so callers must check.
 */
#include "framework/config/ResLoader.h"

#include "account/MgrEdition.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/RuntimeShutdown.h"
#include "framework/config/TextFormat.h"
#include "skill/skill/Skill.h"

#include <charconv>

namespace Game {

std::optional<std::string> ResLoader::TryLoadJsonTemplate(std::string_view path)
{
    const Engine::TextAsset* asset = Engine::Resources::LoadTextAsset(MgrEdition::GetConfigPath(path));
    if (asset == nullptr) {
        return std::nullopt;
    }
    return asset->text();
}

std::string ResLoader::LoadJsonTemplate(std::string_view path)
{
    auto text = TryLoadJsonTemplate(path);
    if (!text) {
        Engine::Debug::LogError("config " + MgrEdition::GetConfigPath(path) + " not exist");
        return {};
    }
    return std::move(*text);
}

std::shared_ptr<Skill::Skill> ResLoader::LoadSkill(std::string_view path, int playerSourceId)
{
    return _loadSkill(path.substr(0, path.find('@')), playerSourceId);
}

std::shared_ptr<Skill::Skill> ResLoader::LoadSkill(std::string_view path)
{
    const size_t at = path.find('@');
    if (at == std::string_view::npos) {
        return _loadSkill(path, 0);
    }
    // Skill paths come back from save files: the id must be a whole decimal number.
    std::string_view idText = path.substr(at + 1);
    // from_chars accepts a minus sign but no plus, so one leading plus is dropped here.
    if (!idText.empty() && idText.front() == '+') {
        idText.remove_prefix(1);
    }
    int sourceId = 0;
    const auto r = std::from_chars(idText.data(), idText.data() + idText.size(), sourceId);
    // The end pointer must reach the end of the text: "12x" and "1@2" are refused, as is a number
    // too large for int.
    if (idText.empty() || r.ec != std::errc() || r.ptr != idText.data() + idText.size()) {
        Engine::Debug::LogError("skill path " + std::string(path) + " has no valid source id");
        return nullptr;
    }
    return _loadSkill(path.substr(0, at), sourceId);
}

std::shared_ptr<Skill::Skill> ResLoader::_loadSkill(std::string_view resPath, int playerSourceId)
{
    const Skill::SkillTemplate* tmpl = nullptr;
    if (const auto it = skillTmplCache.find(resPath); it != skillTmplCache.end()) {
        tmpl = it->second;
    } else {
        // The resource store refuses paths that leave the assets folder.
        tmpl = Engine::Resources::Load<Skill::SkillTemplate>(resPath);
        // A failed load is not cached, so each later call tries, and logs, again.
        if (tmpl == nullptr) {
            Engine::Debug::LogError("skill " + std::string(resPath) + " config not exist");
            return nullptr;
        }
        // Registered just before the first entry goes in; once shutdown has emptied the map, the
        // next load registers again.
        if (skillTmplCache.empty()) {
            // The templates go with the runtime's loaded content.
            Engine::AtRuntimeShutdown([] { skillTmplCache.clear(); });
        }
        skillTmplCache.emplace(std::string(resPath), tmpl);
    }
    auto skill = std::make_shared<Skill::Skill>(*tmpl);
    // Written in the form LoadSkill(path) parses, so a saved path gives back the same resource and
    // id, "@0" included.
    skill->skillPath = Utility::TextFormat::Format("{0}@{1}", {std::string(resPath), playerSourceId});
    skill->playerSourceId = playerSourceId;
    // A positive source id replaces only a nonzero template id: template 7 with source 12 gives
    // 12, with source 0 it stays 7, and a template id of 0 stays 0.
    skill->playerTmplId = (playerSourceId > 0 && tmpl->playerTmplId != 0) ? playerSourceId : tmpl->playerTmplId;
    return skill;
}

} // namespace Game
