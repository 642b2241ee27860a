#pragma once
// The single door to configuration tables and skills. Table paths go through the current
// edition's path map first; skills are made over templates cached for the process.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Skill {
class Skill;
class SkillTemplate;
} // namespace Skill

namespace Game {

class ResLoader {
public:
    // The table's JSON text, loaded anew at every call; "" (and an error logged) when missing.
    static std::string LoadJsonTemplate(std::string_view path);
    // The same, but nothing (and nothing logged) when the table is missing.
    static std::optional<std::string> TryLoadJsonTemplate(std::string_view path);
    // Anything from the first "@" of `path` is dropped; the skill is bound to `playerSourceId`.
    static std::shared_ptr<Skill::Skill> LoadSkill(std::string_view path, int playerSourceId);
    // A skill path: resource path, optionally "@" and the decimal source hero id.
    static std::shared_ptr<Skill::Skill> LoadSkill(std::string_view path);

private:
    static std::shared_ptr<Skill::Skill> _loadSkill(std::string_view resPath, int playerSourceId);

    static inline std::map<std::string, const Skill::SkillTemplate*, std::less<>> skillTmplCache;
};

} // namespace Game
