/*
 * Loads the guide templates, chains them into sequences and answers which guides are closed and
 * whether their conditions hold. Configuration and saved state are both fetched on first use: the
 * public lookups trigger the load, and the closed set is registered with the save store when first
 * asked for. Templates live in a map whose nodes stay in place, so the links between them and the
 * sequence lists can be plain pointers. Closing a guide sets its bit, marks the save entry dirty
 * and logs the guide.
 */
#include "guide/MgrGuide.h"

#include "account/MgrData.h"
#include "account/MgrLog.h"
#include "account/MgrPlayer.h"
#include "engine/Log.h"
#include "framework/config/ConfigTable.h"
#include "framework/container/IdBitSet.h"
#include "progression/MgrEquip.h"
#include "progression/MgrEquipData.h"
#include "progression/MgrHero.h"
#include "progression/MgrTechnology.h"

namespace Game {

namespace {

// Shared by the test and the setting of a closed guide. Both must use the same number, and
// changing it would make existing saves read as different guide ids.
constexpr int kGuideBitsPerWord = 31;

// Some owned hero (the given one, or any for 0) wears a piece that passes the test.
template <class F>
bool AnyHeroWears(int32_t heroId, F&& pieceTest)
{
    MgrPlayer* players = MgrPlayer::getInstance();
    const int32_t heroIdMax = MgrHero::getInstance()->heroIdMax();
    for (int32_t id = 1; id <= heroIdMax; ++id) {
        const PlayerData* pData = players->GetPlayerData(id);
        // Skips heroes without player data or an equipment list, and the others when one hero is
        // asked for. Equipment ids of 0 or below count as an empty slot.
        if (pData == nullptr || !pData->equips || (heroId != 0 && heroId != id)) {
            continue;
        }
        for (const int32_t equipId : *pData->equips) {
            if (equipId > 0 && pieceTest(equipId)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

MgrGuide::MgrGuide()
{
    // Each check sits at its condition type minus one, so type 1 is in slot 0 and type 5 in slot
    // 4. A new type needs a larger array as well as a function here, since the range test follows
    // the array's size.
    _conditionCheckFuncs[GuideTemplate::Tp_HeroEquiped - 1] = [](int32_t paramA) {
        return AnyHeroWears(paramA, [](int32_t) { return true; });
    };
    _conditionCheckFuncs[GuideTemplate::Tp_HeroEquipedUpgrade - 1] = [](int32_t paramA) {
        return AnyHeroWears(paramA, [](int32_t equipId) {
            const std::shared_ptr<EquipData> piece = MgrEquipData::getInstance()->GetEquipData(equipId);
            // Level 1 is the unimproved state here; a worn piece counts from level 2.
            return piece != nullptr && piece->level > 1;
        });
    };
    _conditionCheckFuncs[GuideTemplate::Tp_TechnologyUpgrade - 1] = [](int32_t) {
        return MgrTechnology::getInstance()->currentTechnologyId() > 0;
    };
    _conditionCheckFuncs[GuideTemplate::Tp_EquipEnhanceOpen - 1] = [](int32_t) { return MgrEquip::IsEquipEnhanceOpen(); };
    _conditionCheckFuncs[GuideTemplate::Tp_EquipInBag - 1] = [](int32_t) {
        return MgrEquipData::getInstance()->GetEquipQueueLength() > 0;
    };
}

void MgrGuide::_loadGuideConfig()
{
    if (_guideTmpls) {
        return;
    }
    // Filled with an empty map before reading, so a failed load is not tried again and later
    // lookups simply find no guide.
    _guideTmpls.emplace();
    std::optional<GuideConfig> config = ConfigTable::Load<GuideConfig>("Config/Guide");
    if (!config) {
        return;
    }
    std::vector<int32_t> fileOrder;
    for (GuideTemplate& guide : config->guides) {
        // Copied first, because the template is moved into the map in the next statement.
        const int32_t id = guide.id;
        if (!_guideTmpls->emplace(id, std::move(guide)).second) {
            ConfigTable::Broken("Config/Guide guide " + std::to_string(id) + " duplicated");
            // Leaves before linking, so a duplicated id yields no sequences and no special
            // functions.
            return;
        }
        fileOrder.push_back(id);
    }
    if (config->spFuncs) {
        for (const SpecialFuncTemplate& func : *config->spFuncs) {
            _spFuncMap[func.type].push_back(func);
        }
    }
    // Linking waits until the templates are all in the map, so a guide may name a predecessor that
    // stands later in the file. File order also settles rivalry: if 7 and 8 both name 5 and 7
    // comes first, 5 leads to 7, while 8 is reported and joins no sequence through 5.
    for (const int32_t id : fileOrder) {
        GuideTemplate& guide = _guideTmpls->at(id);
        if (guide.prevId == 0) {
            GuideSequence& seq = _guideSequenceMap[id];
            seq.firstGuideId = id;
            continue;
        }
        const auto prev = _guideTmpls->find(guide.prevId);
        if (prev == _guideTmpls->end()) {
            Engine::Debug::LogError("guide template " + std::to_string(id) + " prev tempalte " +
                std::to_string(guide.prevId) + " not exist");
            // With no predecessor found, the guide starts no sequence either; it stays reachable
            // by id.
            continue;
        }
        guide.prevTmpl = &prev->second;
        if (prev->second.nextTmpl == nullptr) {
            prev->second.nextTmpl = &guide;
        } else {
            Engine::Debug::LogError("guide template " + std::to_string(prev->second.id) + " has duplicate next tempalte " +
                std::to_string(id) + "/" + std::to_string(prev->second.nextTmpl->id));
        }
    }
    for (auto& [id, seq] : _guideSequenceMap) {
        // A chain that loops back is cut where it would repeat.
        for (const GuideTemplate* guide = &_guideTmpls->at(id);
             guide != nullptr && seq.seqList.size() < _guideTmpls->size(); guide = guide->nextTmpl) {
            seq.seqList.push_back(guide);
        }
    }
}

std::map<int32_t, MgrGuide::GuideSequence>& MgrGuide::guideSequences()
{
    _loadGuideConfig();
    return _guideSequenceMap;
}

const MgrGuide::GuideTemplate* MgrGuide::GetGuideTemplate(int32_t guideId)
{
    _loadGuideConfig();
    const auto it = _guideTmpls->find(guideId);
    return it != _guideTmpls->end() ? &it->second : nullptr;
}

const MgrGuide::SpecialFuncTemplate* MgrGuide::GetGuideSpecialFuncTmpl(SpecialFuncTemplate::TypeDef type)
{
    _loadGuideConfig();
    const auto it = _spFuncMap.find(type);
    if (it == _spFuncMap.end()) {
        return nullptr;
    }
    std::deque<SpecialFuncTemplate>& group = it->second;
    // Closed entries are removed from the front until an open one is found. With entries for
    // guides 4 and 9 and 4 closed, the first call drops 4 and returns the entry of 9, and later
    // calls start there. The returned pointer lasts until that entry is dropped.
    while (!group.empty()) {
        if (!IsGuideClosed(group.front().guideId)) {
            return &group.front();
        }
        group.pop_front();
    }
    return nullptr;
}

bool MgrGuide::IsConditionMatch(const std::optional<std::vector<GuideTemplate::GuideCondition>>& conditions) const
{
    if (!conditions) {
        return true;
    }
    for (const GuideTemplate::GuideCondition& cond : *conditions) {
        if (cond.type < 1 || static_cast<size_t>(cond.type) > _conditionCheckFuncs.size()) {
            Engine::Debug::LogError("wrong condition type " + std::to_string(cond.type));
            return false;
        }
        // Stops at the first condition that fails, so later ones, even of unknown type, are not
        // looked at.
        if (!_conditionCheckFuncs[static_cast<size_t>(cond.type) - 1](cond.paramA)) {
            return false;
        }
    }
    return true;
}

MgrGuide::DataGuide& MgrGuide::_data()
{
    // Registered once and the pointer kept, so reads and changes go to the same object the store
    // handed out.
    if (_dataGuide == nullptr) {
        _dataGuide = MgrData::getInstance()->RegisterSaveData<DataGuide>(DataSaveTag, [] { return DataGuide(); });
    }
    return *_dataGuide;
}

bool MgrGuide::IsGuideClosed(int32_t guideId)
{
    return Utility::IdBitSet::IsSet(_data().closedGuide, guideId, kGuideBitsPerWord);
}

void MgrGuide::DoGuideClosed(int32_t guideId)
{
    // When Set reports false, the save is not marked and no log entry is written.
    if (!Utility::IdBitSet::Set(_data().closedGuide, guideId, kGuideBitsPerWord)) {
        return;
    }
    MgrData::getInstance()->SetDirty(DataSaveTag);
    // The bit is set even for an id without a template; just the log entry needs one.
    if (const GuideTemplate* tmpl = GetGuideTemplate(guideId)) {
        MgrLog::LogGuide(*tmpl);
    }
}

} // namespace Game
