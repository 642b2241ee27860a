/*
 * Loads the account's equipment once, on first use, then keeps the save slots, the id map and the
 * sorted list of unworn pieces in step with each other. Loading takes the worn ids from the heroes
 * first and then walks the files in number order. A created piece goes into a free slot, then into
 * the map and the list. Wearing a piece unlinks it and notes the hero; taking it off links it
 * again. After changing a piece's level or quality, callers must run DirtyEquipData, which moves
 * it to its new place and marks its file for saving.
 */
#include "progression/MgrEquipData.h"

#include "account/MgrData.h"
#include "account/MgrPlayer.h"
#include "framework/container/Int32.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "progression/MgrHero.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>

namespace Game {

namespace fs = std::filesystem;

// Looks in two ways and keeps the higher result: it counts up from 0 through the store until a
// number is missing, then scans the local folder for higher numbers. With files 0, 1 and 4 on the
// device, the count stops at 1 and the scan raises the result to 4.
int32_t MgrEquipData::_lastSaveIndex()
{
    int32_t last = -1;
    // Server copies are not in the folder: they are found by their numbers.
    while (MgrData::IsDataExist(SaveKey(last + 1))) {
        ++last;
    }
    // Files past a gap in the numbering are still the account's.
    const fs::path folder = fs::path(Engine::Application::persistentDataPath()) / fs::path(SaveKey(0)).parent_path();
    const std::string stem = fs::path(SaveKey(0)).filename().string();
    // SaveKey(0) ends in the single digit 0, so dropping one character from "equip0" leaves the
    // prefix "equip".
    const std::string prefix = stem.substr(0, stem.size() - 1);
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        int32_t n = 0;
        const char* first = name.data() + prefix.size();
        const char* endPtr = name.data() + name.size();
        const auto r = std::from_chars(first, endPtr, n);
        // Decimal without leading zeros, nothing after it.
        if (r.ec == std::errc() && r.ptr == endPtr && n >= 0 && (n == 0 || *first != '0')) {
            // "equip12" yields 12. "equip12.bak" fails because parsing stops before the end of the
            // name, and "equip07" fails because SaveKey would never write that zero.
            last = std::max(last, n);
        }
    }
    return last;
}

void MgrEquipData::_load()
{
    if (_dataEquips) {
        return;
    }
    // Set before the work starts, so a call that arrives while loading is under way returns at
    // once.
    _dataEquips.emplace();
    const int32_t heroIdMax = MgrHero::getInstance()->heroIdMax();
    MgrPlayer* roster = MgrPlayer::getInstance();
    // The worn ids must be known before the files are read, because the loop below links just the
    // pieces missing from this map. If two heroes name the same piece, emplace keeps the hero with
    // the lower id.
    for (int32_t heroId = 1; heroId <= heroIdMax; ++heroId) {
        const PlayerData* hero = roster->GetPlayerData(heroId);
        if (hero == nullptr || !hero->equips) {
            continue;
        }
        for (const int32_t equipId : *hero->equips) {
            if (equipId > 0) {
                _eqEquipedMap.emplace(equipId, heroId);
            }
        }
    }

    MgrData* store = MgrData::getInstance();
    MgrEquip* catalogue = MgrEquip::getInstance();
    const int32_t last = _lastSaveIndex();
    for (int32_t n = 0; n <= last; ++n) {
        const std::string key = SaveKey(n);
        DataEquip* file = nullptr;
        if (MgrData::IsDataExist(key)) {
            file = store->RegisterSaveData<DataEquip>(key, [] { return std::optional<DataEquip>(); });
        }
        // Pushed even when null, so that a position in _dataEquips equals the file number.
        // EquipInfo::saveIndex relies on this.
        _dataEquips->push_back(file);
        if (file == nullptr) {
            // Whatever is left of it stays where it is: no new piece is written over it.
            Engine::Debug::LogError("equip data " + key + " not loaded, its number stays taken");
            continue;
        }
        store->GroupDataChangeListener(key, DataSaveGroup);
        // Short files are padded with null slots for CreateEquipData to fill; longer ones are not
        // cut, so no stored piece is lost.
        if (file->equips.size() < static_cast<size_t>(DataEquipSaveAmount)) {
            file->equips.resize(DataEquipSaveAmount);
        }
        file->equipAmount = 0;
        for (const std::shared_ptr<EquipData>& piece : file->equips) {
            if (piece == nullptr) {
                continue;
            }
            file->equipAmount += 1;
            // Raised for every stored piece, so no id is ever handed out twice.
            _equipIdSeq = std::max(_equipIdSeq, piece->id);
            // A piece whose template is missing keeps its slot and its place in the count, so it
            // is saved again, but it gets no EquipInfo and GetEquipData does not find it.
            const MgrEquip::EquipTemplate* tmpl = catalogue->GetEquipTemplate(piece->tmplId);
            if (tmpl == nullptr) {
                Engine::Debug::LogError(
                    "equip " + std::to_string(piece->id) + " tmpl " + std::to_string(piece->tmplId) + " not exist");
                continue;
            }
            auto info = std::make_unique<EquipInfo>();
            info->data = piece;
            info->saveIndex = n;
            info->tmpl = tmpl;
            const auto [it, added] = _eqDataMap.emplace(piece->id, std::move(info));
            if (!added) {
                Engine::Debug::LogError("equip " + std::to_string(piece->id) + " stored twice");
                continue;
            }
            if (!_eqEquipedMap.contains(piece->id)) {
                _insert(*it->second);
            }
        }
    }
    Engine::Debug::Log("init load equip data amount " + std::to_string(_eqDataMap.size()));
}

std::shared_ptr<EquipData> MgrEquipData::GetEquipData(int32_t equipId)
{
    _load();
    const auto it = _eqDataMap.find(equipId);
    return it != _eqDataMap.end() ? it->second->data : nullptr;
}

MgrEquipData::EquipInfo* MgrEquipData::GetHeadEquipData()
{
    _load();
    return _eqHead;
}

int32_t MgrEquipData::GetEquipQueueLength()
{
    _load();
    return _eqListCount;
}

// Takes the first empty slot in file order and opens a new file when there is none. Returns null
// when the ids have run out.
std::shared_ptr<EquipData> MgrEquipData::CreateEquipData(
    const MgrEquip::EquipTemplate& tmpl, int32_t initLv, int32_t initQuality)
{
    _load();
    // A stored id at the top of the range leaves no new id to hand out.
    if (_equipIdSeq == std::numeric_limits<int32_t>::max()) {
        Engine::Debug::LogError("equip id sequence exhausted, equip " + std::to_string(tmpl.id) + " not created");
        return nullptr;
    }
    auto piece = std::make_shared<EquipData>();
    // With 41 as the highest stored id the new piece gets 42. An empty account starts at 1, which
    // leaves 0 to mean an empty slot.
    piece->id = ++_equipIdSeq;
    piece->tmplId = tmpl.id;
    piece->quality = initQuality;
    piece->level = initLv;

    std::vector<DataEquip*>& files = *_dataEquips;
    size_t n = 0;
    // After a break n is the file that took the piece; otherwise it equals files.size(), the next
    // unused number. With files 0 and 1 full, n ends at 2 and the key is "data/equip2".
    for (; n < files.size(); ++n) {
        DataEquip* file = files[n];
        if (file == nullptr || file->equipAmount >= DataEquipSaveAmount) {
            continue;
        }
        const auto slot = std::find(file->equips.begin(), file->equips.end(), nullptr);
        if (slot == file->equips.end()) {
            continue;
        }
        *slot = piece;
        file->equipAmount += 1;
        break;
    }
    const std::string key = SaveKey(static_cast<int32_t>(n));
    MgrData* store = MgrData::getInstance();
    if (n == files.size()) {
        // The fresh record already holds the piece in slot 0 with a count of 1, so this path needs
        // no separate slot assignment.
        DataEquip* file = store->RegisterSaveData<DataEquip>(key, [&piece] {
            DataEquip fresh;
            fresh.equips.resize(DataEquipSaveAmount);
            fresh.equips[0] = piece;
            fresh.equipAmount = 1;
            return fresh;
        });
        // Pushed before the check, so the number stays taken even if registration failed and later
        // files still match their positions.
        files.push_back(file);
        if (file == nullptr || file->equips.empty() || file->equips[0] != piece) {
            Engine::Debug::LogError("equip data " + key + " could not take equip " + std::to_string(piece->id));
            return piece;
        }
        store->GroupDataChangeListener(key, DataSaveGroup);
    }
    auto info = std::make_unique<EquipInfo>();
    info->data = piece;
    info->saveIndex = static_cast<int32_t>(n);
    info->tmpl = &tmpl;
    // The map owns each EquipInfo through a unique_ptr, so its address stays fixed and the list
    // may link to it by raw pointer until the piece is destroyed.
    _insert(*_eqDataMap.emplace(piece->id, std::move(info)).first->second);
    store->SetDirty(key);
    return piece;
}

// Refuses a piece that is still worn; it has to go through UnEquipToPlayer first.
void MgrEquipData::DestroyEquipData(const EquipData& eqData)
{
    _load();
    // Copied because eqData may be the stored record itself, whose id is set to 0 at the end.
    const int32_t id = eqData.id;
    if (_eqEquipedMap.contains(id)) {
        Engine::Debug::LogError("DestroyEquipData " + std::to_string(id) + " wrong on equiped status");
        return;
    }
    const auto it = _eqDataMap.find(id);
    if (it == _eqDataMap.end()) {
        Engine::Debug::LogError("DestroyEquipData " + std::to_string(id) + " wrong not exist");
        return;
    }
    // Moved out of the map rather than erased with it: the list links, the file number and the
    // record are still needed below.
    const std::unique_ptr<EquipInfo> info = std::move(it->second);
    _eqDataMap.erase(it);
    _remove(*info);
    if (DataEquip* file = (*_dataEquips)[static_cast<size_t>(info->saveIndex)]) {
        const auto slot = std::find_if(file->equips.begin(), file->equips.end(),
            [id](const std::shared_ptr<EquipData>& piece) { return piece != nullptr && piece->id == id; });
        if (slot != file->equips.end()) {
            slot->reset();
            file->equipAmount -= 1;
        }
    }
    MgrData::getInstance()->SetDirty(SaveKey(info->saveIndex));
    // Every holder of the record sees it as gone.
    info->data->id = 0;
}

// Moves one changed piece toward the tail or the head until its neighbours agree with it. This
// relies on the other pieces being in order, so call it after each change and before changing
// another piece. A worn piece has no neighbours, so both loops are skipped and its file is just
// marked.
void MgrEquipData::DirtyEquipData(const EquipData& eqData)
{
    _load();
    const auto it = _eqDataMap.find(eqData.id);
    if (it == _eqDataMap.end()) {
        return;
    }
    EquipInfo& info = *it->second;
    // Adjacent swaps only: the list around the piece is already in order.
    while (info.nextData != nullptr && CompareEquipInfo(info, *info.nextData) > 0) {
        _swapWithNext(info);
    }
    while (info.prevData != nullptr && CompareEquipInfo(info, *info.prevData) < 0) {
        _swapWithNext(*info.prevData);
    }
    MgrData::getInstance()->SetDirty(SaveKey(info.saveIndex));
}

// Does nothing for an unknown piece or one already worn, so a move between heroes needs
// UnEquipToPlayer in between. The hero's own equips list is not touched here, though _load
// rebuilds the worn map from it.
void MgrEquipData::DoEquipToPlayer(const EquipData& eqData, int32_t playerId)
{
    _load();
    const auto it = _eqDataMap.find(eqData.id);
    if (it == _eqDataMap.end() || _eqEquipedMap.contains(eqData.id)) {
        return;
    }
    _remove(*it->second);
    _eqEquipedMap[eqData.id] = playerId;
    DirtyEquipData(eqData);
}

void MgrEquipData::UnEquipToPlayer(const EquipData& eqData)
{
    _load();
    const auto it = _eqDataMap.find(eqData.id);
    if (it == _eqDataMap.end() || !_eqEquipedMap.contains(eqData.id)) {
        return;
    }
    _insert(*it->second);
    _eqEquipedMap.erase(eqData.id);
    DirtyEquipData(eqData);
}

int32_t MgrEquipData::GetEquipedPlayerId(const EquipData& eqData) const
{
    const auto it = _eqEquipedMap.find(eqData.id);
    // 0 can stand for nobody because _load counts hero ids from 1.
    return it != _eqEquipedMap.end() ? it->second : 0;
}

// Sorts by higher quality, lower type, higher level, higher template id, then higher piece id. A
// quality 3 piece of type 5 precedes a quality 2 piece of type 1. It never returns 0, so comparing
// a piece with itself gives 1.
int MgrEquipData::CompareEquipInfo(const EquipInfo& infoA, const EquipInfo& infoB)
{
    const EquipData& a = *infoA.data;
    const EquipData& b = *infoB.data;
    if (a.quality != b.quality) {
        return a.quality > b.quality ? -1 : 1;
    }
    const int32_t typeA = infoA.tmpl != nullptr ? infoA.tmpl->type : 0;
    const int32_t typeB = infoB.tmpl != nullptr ? infoB.tmpl->type : 0;
    if (typeA != typeB) {
        return typeA < typeB ? -1 : 1;
    }
    if (a.level != b.level) {
        return a.level > b.level ? -1 : 1;
    }
    if (a.tmplId != b.tmplId) {
        return a.tmplId > b.tmplId ? -1 : 1;
    }
    return a.id > b.id ? -1 : 1;
}

// Walks from the head to the first piece that belongs after this one. The piece must not be linked
// already, or its old neighbours would keep pointing at it and the count would be one too high.
void MgrEquipData::_insert(EquipInfo& info)
{
    EquipInfo* prev = nullptr;
    EquipInfo* next = _eqHead;
    while (next != nullptr && CompareEquipInfo(info, *next) >= 0) {
        prev = next;
        next = next->nextData;
    }
    info.prevData = prev;
    info.nextData = next;
    if (prev != nullptr) {
        prev->nextData = &info;
    } else {
        _eqHead = &info;
    }
    if (next != nullptr) {
        next->prevData = &info;
    }
    _eqListCount += 1;
}

// A piece without a predecessor is linked only if it is the head; otherwise nothing changes, so
// removing a piece twice does not lower the count twice.
void MgrEquipData::_remove(EquipInfo& info)
{
    if (info.prevData != nullptr) {
        info.prevData->nextData = info.nextData;
    } else if (_eqHead == &info) {
        _eqHead = info.nextData;
    } else {
        // Not in the list.
        return;
    }
    if (info.nextData != nullptr) {
        info.nextData->prevData = info.prevData;
    }
    // Cleared links are what make DirtyEquipData leave a worn piece where it is.
    info.prevData = nullptr;
    info.nextData = nullptr;
    _eqListCount -= 1;
}

// Turns before, info, next, after into before, next, info, after. The caller must have checked
// that a next piece exists. Both outer neighbours are read first, since the links leading to them
// are overwritten.
void MgrEquipData::_swapWithNext(EquipInfo& info)
{
    EquipInfo& next = *info.nextData;
    EquipInfo* before = info.prevData;
    EquipInfo* after = next.nextData;
    if (before != nullptr) {
        before->nextData = &next;
    } else {
        _eqHead = &next;
    }
    next.prevData = before;
    next.nextData = &info;
    info.prevData = &next;
    info.nextData = after;
    if (after != nullptr) {
        after->prevData = &info;
    }
}

} // namespace Game
