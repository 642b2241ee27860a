/*
 * Loads the damage reduction table on first use and applies its rows to hits. Lookups go through
 * GetDamageReductionTmpl, which triggers the load, and ApplyDamageReduction builds on that lookup.
 */
#include "hero/bullet/BulletExtraInfo.h"

#include "framework/config/ResLoader.h"
#include "engine/RuntimeShutdown.h"
#include "framework/core/QvMain.h"

#include <exception>
#include <utility>
#include <vector>

std::optional<std::map<int, BulletExtraInfo::DamageReductionTmpl>> BulletExtraInfo::_dmgReductionTmplMap;

void BulletExtraInfo::_loadDamageReductionTmpl()
{
    // Created before reading, so a missing or unreadable config leaves an empty table and is not
    // read again on every lookup.
    _dmgReductionTmplMap.emplace();
    // Read from this runtime's content: the next runtime reads its own.
    Engine::AtRuntimeShutdown([] { _dmgReductionTmplMap.reset(); });
    const Engine::Json doc = Engine::ParseJson(Game::ResLoader::LoadJsonTemplate("Config/Bullet/DamageReduction"));
    if (doc.is_discarded() || !doc.is_object()) {
        return;
    }
    DamageReductionTmplCfg cfg;
    try {
        cfg = doc.get<DamageReductionTmplCfg>();
    } catch (const std::exception& e) {
        QV::QvMain::QuitGame(std::string("DamageReduction config wrong: ") + e.what());
        return;
    }
    for (DamageReductionTmpl& row : cfg.cfgs.value_or(std::vector<DamageReductionTmpl>{})) {
        // An empty list must be refused here, since ApplyDamageReduction indexes its last entry
        // unchecked. Rows accepted before a bad one stay in the table.
        if (!row.dmgReduction || row.dmgReduction->empty() || row.id == 0 || _dmgReductionTmplMap->contains(row.id)) {
            QV::QvMain::QuitGame("DamageReduction config wrong");
            return;
        }
        const int id = row.id;
        _dmgReductionTmplMap->emplace(id, std::move(row));
    }
}

const BulletExtraInfo::DamageReductionTmpl* BulletExtraInfo::GetDamageReductionTmpl(int tmplId)
{
    if (!_dmgReductionTmplMap) {
        _loadDamageReductionTmpl();
    }
    const auto it = _dmgReductionTmplMap->find(tmplId);
    // The pointer refers into the table, so it must not be kept past runtime shutdown.
    return it == _dmgReductionTmplMap->end() ? nullptr : &it->second;
}

void BulletExtraInfo::ApplyDamageReduction(int tmplId, int tickCount, float& damage)
{
    if (tickCount == 0) {
        return;
    }
    const DamageReductionTmpl* tmpl = GetDamageReductionTmpl(tmplId);
    if (tmpl == nullptr) {
        return;
    }
    const std::vector<int>& list = *tmpl->dmgReduction;
    const size_t count = static_cast<size_t>(tickCount < 0 ? 1 : tickCount);
    // With list {2000, 5000} and damage 100, count 1 leaves 80, and counts 2 and 3 both leave 50.
    // A negative count acts as 1.
    const size_t index = count <= list.size() ? count - 1 : list.size() - 1;
    const float product = damage * static_cast<float>(list[index]);
    damage = damage + product / -10000.0f;
}
