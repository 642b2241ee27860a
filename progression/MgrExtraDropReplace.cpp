/*
 * Decides for a drop roll whether an armed replacement takes it over. Templates are read once into
 * _config and indexed by id, while the armed ones sit in a second map keyed by the drop id they
 * replace; both maps point into _config. Arming and firing change just that second map and set
 * _activeDirty. DoCommit then copies the armed ids into the save record.
 */
#include "progression/MgrExtraDropReplace.h"

#include "account/MgrData.h"
#include "engine/Log.h"
#include "framework/config/ResLoader.h"
#include "framework/config/ConfigTable.h"

#include <string>

namespace Game {

namespace {

void BrokenTable(const std::string& error) { ConfigTable::Broken(error); }

} // namespace

void MgrExtraDropReplace::_initTmpl()
{
    if (_config.has_value()) {
        return;
    }
    // Filled before reading, so a missing or broken table is not tried again on the next call.
    _config.emplace();
    // A game without replacements has no table.
    const std::optional<std::string> text = ResLoader::TryLoadJsonTemplate("Config/ExtraDropReplace");
    if (!text.has_value()) {
        return;
    }
    const Engine::Json json = Engine::ParseJson(*text);
    try {
        if (json.is_discarded() || !json.is_object()) {
            throw std::runtime_error("not a JSON object");
        }
        json.get_to(*_config);
    } catch (const std::exception& e) {
        // Parsing may have filled part of the config before it threw, so an empty one takes its
        // place.
        _config.emplace();
        BrokenTable("Config/ExtraDropReplace unreadable: " + std::string(e.what()));
        return;
    }
    bool broken = false;
    if (_config->tmpls.has_value()) {
        for (ExtraDropReplaceTemplate& tmpl : *_config->tmpls) {
            // Points into the tmpls vector, which must not grow or be replaced while this map is
            // in use. With a repeated id the later template wins.
            _edReplaceTmpls[tmpl.id] = &tmpl;
            tmpl.dpContainer = std::make_shared<ExtraDropContainer>();
            if (!tmpl.dpContainer->SetExtraDropConfig(tmpl.drop.configPath)) {
                BrokenTable("ExtraDropReplace tmpl " + std::to_string(tmpl.id) + " dropConfig " + tmpl.drop.configPath +
                    " not exist");
                broken = true;
            }
        }
    }
    if (_config->firstTmpls.has_value()) {
        for (const int id : *_config->firstTmpls) {
            if (_edReplaceTmpls.count(id) == 0) {
                BrokenTable("ExtraDropReplace firstTmpl " + std::to_string(id) + " not exist");
                broken = true;
            }
        }
    }
    // Until the quit, a broken table replaces nothing: an armed template without its drops would
    // swallow the drop it replaces.
    if (broken) {
        // The pointers go first, because the next line destroys the templates they refer to.
        _edReplaceTmpls.clear();
        _config.emplace();
    }
}

void MgrExtraDropReplace::_initData()
{
    _initTmpl();
    // Nothing can ever be armed without templates: no record to keep.
    if (_dataEDReplace != nullptr || _edReplaceTmpls.empty()) {
        return;
    }
    const std::optional<std::vector<int>>& firstTmpls = _config->firstTmpls;
    _dataEDReplace = MgrData::getInstance()->RegisterSaveData<DataExtraDropReplace>(DataSaveTag, [&firstTmpls] {
        DataExtraDropReplace data;
        data.activeTmpls = firstTmpls.value_or(std::vector<int>{});
        return data;
    });
    if (_dataEDReplace == nullptr) {
        Engine::Debug::LogError(std::string("RegisterSaveData ") + DataSaveTag + " failed");
        return;
    }
    if (!_dataEDReplace->activeTmpls.has_value()) {
        _dataEDReplace->activeTmpls.emplace();
    }
    _activeTmplMap.clear();
    for (const int id : *_dataEDReplace->activeTmpls) {
        // A saved id that the table no longer has is skipped. When two saved templates replace the
        // same drop id, the later one stays armed.
        const auto it = _edReplaceTmpls.find(id);
        if (it != _edReplaceTmpls.end()) {
            _activeTmplMap[it->second->dropId] = it->second;
        }
    }
    _activeDirty = false;
}

bool MgrExtraDropReplace::ExtraDropReplaceWithDelayCommit(
    ExtraDropTemplate& dropTmpl, const ExtraDropContainer::DropFunc& dropFunc, GameRandom* subRand)
{
    _initData();
    const auto it = _activeTmplMap.find(dropTmpl.id);
    if (it == _activeTmplMap.end()) {
        return false;
    }
    ExtraDropReplaceTemplate* tmpl = it->second;
    // Disarmed before the drop runs, so a roll for the same id from within it would not fire this
    // replacement again. The template pointer was copied because erasing invalidates the iterator.
    _activeTmplMap.erase(it);
    _activeDirty = true;
    tmpl->dpContainer->DoDrop(tmpl->drop.dropId, dropFunc, subRand);
    return true;
}

// Ignores an unknown id. Arming a template whose drop id is already armed displaces the earlier
// one, as there is one entry per drop id.
void MgrExtraDropReplace::DoDelayAddExtraDropReplace(int tmplId)
{
    _initData();
    const auto it = _edReplaceTmpls.find(tmplId);
    if (it == _edReplaceTmpls.end()) {
        return;
    }
    _activeTmplMap[it->second->dropId] = it->second;
    _activeDirty = true;
}

void MgrExtraDropReplace::DoCommit()
{
    if (!_activeDirty) {
        return;
    }
    _initData();
    if (_dataEDReplace == nullptr) {
        return;
    }
    // Template ids are saved, not the map's keys: if template 3 is armed for drop 70, the record
    // gets 3, and _initData finds 70 again through the template.
    std::vector<int> ids;
    for (const auto& [dropId, tmpl] : _activeTmplMap) {
        ids.push_back(tmpl->id);
    }
    _dataEDReplace->activeTmpls = std::move(ids);
    MgrData::getInstance()->SetDirty(DataSaveTag);
    _activeDirty = false;
}

} // namespace Game
