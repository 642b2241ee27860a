/*
 * Picks one edition from a JSON table and answers path and permission lookups from that edition's
 * two maps. The static getters, editionName apart, run _doInit first, so the table is read at
 * first need; a chosen edition or a recorded failure then makes later calls return at once.
 * Without a chosen edition, paths come back unchanged and permissions are granted. Switching
 * clears both marks and selects again under the new name.
 */
#include "account/MgrEdition.h"

#include "account/MgrData.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/core/QvMain.h"
#include "framework/sdk/SdkService.h"

namespace Game {

QV_REGISTER_TYPE(MgrEdition)

bool MgrEdition::EditionInfo::DoInit()
{
    _cfgPathMap.clear();
    _permitMap.clear();
    bool whole = true;
    for (const auto& cfg : cfgs.value_or(std::vector<EditionConfigReplace>{})) {
        // emplace keeps the first entry of a repeated path. The loop goes on after a repeat, so
        // one run logs them all.
        if (!_cfgPathMap.emplace(cfg.path, cfg.editionPath).second) {
            Engine::Debug::LogError("Edition " + editionName + " repeats config path " + cfg.path);
            whole = false;
        }
    }
    for (const auto& permit : permits.value_or(std::vector<EditionPermission>{})) {
        if (!_permitMap.emplace(permit.key, permit.prohibit).second) {
            Engine::Debug::LogError("Edition " + editionName + " repeats permission " + permit.key);
            whole = false;
        }
    }
    return whole;
}

void MgrEdition::Awake()
{
    try {
        _editionName = QV::QvMain::Get<QV::SdkService>().GetSdkName();
    } catch (const std::exception& e) {
        // Only after the framework has closed (application quit): the first edition serves.
        Engine::Debug::LogError(e.what());
    }
}

void MgrEdition::DoInit() { getInstance()->_doInit(); }

void MgrEdition::_doInit()
{
    // _failed settles the matter as _editionInfo does; without it each lookup would read the table
    // and ask to quit again.
    if (_editionInfo || _failed) {
        return;
    }
    // Read as it stands: the edition table is never itself replaced by an edition.
    const auto text = Engine::Resources::LoadText(kEditionPath);
    if (!text) {
        _failed = true;
        QV::QvMain::QuitGame(std::string(kEditionPath) + " not exist");
        return;
    }
    const Engine::Json doc = Engine::ParseJson(*text);
    if (doc.is_discarded() || !doc.is_object()) {
        _failed = true;
        QV::QvMain::QuitGame(std::string(kEditionPath) + " is not a valid edition table");
        return;
    }
    try {
        _editionCfg = doc.get<EditionInfoCfg>();
    } catch (const std::exception& e) {
        _failed = true;
        QV::QvMain::QuitGame(std::string(kEditionPath) + " is not a valid edition table: " + e.what());
        return;
    }
    for (const EditionInfo& info : _editionCfg.infos) {
        // With no wanted name the first entry passes. With one, the comparison is exact and the
        // first entry of that name is taken.
        if (_editionName && info.editionName != *_editionName) {
            continue;
        }
        // The maps are built in this copy only; those of the entries in _editionCfg stay empty.
        EditionInfo selected = info;
        if (!selected.DoInit()) {
            _failed = true;
            QV::QvMain::QuitGame("Edition " + selected.editionName + " is not a valid edition");
            return;
        }
        // Stored so that editionName also answers when the first entry was taken for want of a
        // name.
        _editionName = selected.editionName;
        _editionInfo = std::move(selected);
        return;
    }
    // Without its edition the game would read tables the edition never meant.
    _failed = true;
    QV::QvMain::QuitGame("Edition " + _editionName.value_or("") + " not exist in " + std::string(kEditionPath));
}

std::string MgrEdition::GetConfigPath(std::string_view path)
{
    MgrEdition* self = getInstance();
    self->_doInit();
    if (self->_editionInfo) {
        const auto& map = self->_editionInfo->cfgPathMap();
        // The replacement is not looked up again: with A to B and B to C listed, A gives B.
        if (const auto it = map.find(path); it != map.end()) {
            return it->second;
        }
    }
    return std::string(path);
}

bool MgrEdition::GetPermission(std::string_view key)
{
    MgrEdition* self = getInstance();
    self->_doInit();
    if (self->_editionInfo) {
        const auto& map = self->_editionInfo->permitMap();
        if (const auto it = map.find(key); it != map.end()) {
            // The map holds prohibitions, hence the negation: a key listed with prohibit false is
            // permitted.
            return !it->second;
        }
    }
    return true;
}

const MgrEdition::EditionInfoCfg& MgrEdition::editionCfg()
{
    MgrEdition* self = getInstance();
    self->_doInit();
    return self->_editionCfg;
}

std::optional<std::string> MgrEdition::editionName() { return getInstance()->_editionName; }

void MgrEdition::DoSwitchEdition(std::string_view edName)
{
    MgrEdition* self = getInstance();
    if (self->_editionName && *self->_editionName == edName) {
        return;
    }
    self->_editionName = std::string(edName);
    // _doInit returns at once while an edition or a failure is recorded, so both are cleared
    // before it runs.
    self->_editionInfo.reset();
    self->_failed = false;
    self->_doInit();
    // Both records are rewritten under the new edition.
    MgrData::getInstance()->SetDirty("data/root");
    MgrData::getInstance()->SetDirty("data/battlepass");
}

} // namespace Game
