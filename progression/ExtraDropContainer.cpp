/*
 * Rolls rewards from a table of rows that name their children by id and so form trees.
 * SetExtraDropConfig fills the row map, and a supply row must already be in it to be registered.
 * DoDrop walks down from a root: a row is tested, rolled and perhaps replaced, then either goes to
 * the callback as a leaf or leads on to its children, while a failed roll tries the row's
 * supplies. Rolling and gathering share _dropPath, which stops circles. The merge functions work
 * on finished reward lists. The order of checks and draws matters, since a change shifts later
 * rolls.
 */
#include "progression/ExtraDropContainer.h"

#include "engine/Log.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameRandom.h"
#include "framework/container/Int32.h"
#include "framework/config/ConfigTable.h"
#include "framework/config/ResLoader.h"
#include "progression/ExtraDropConfig.h"
#include "progression/ExtraDropMgr.h"
#include "progression/MgrExtraDropReplace.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace Game {

namespace {

// Trees are data: a table whose rows name each other in a circle must not run away, and a
// very deep one must not exhaust the stack.
constexpr size_t kMaxDropDepth = 64;

void LogMissingTemplate(int tmplId)
{
    Engine::Debug::Log("extra drop template id " + std::to_string(tmplId) + " not exist");
}


// Tables go through the current edition's path map.
std::optional<ExtraDropConfig> LoadDropTable(const std::string& configPath)
{
    const std::string text = ResLoader::LoadJsonTemplate(configPath);
    const Engine::Json doc = Engine::ParseJson(text);
    if (doc.is_discarded() || !doc.is_object()) {
        return std::nullopt;
    }
    // A field of the wrong type throws here, and the caller then treats the file like a missing
    // one.
    try {
        return doc.get<ExtraDropConfig>();
    } catch (const Engine::Json::exception&) {
        return std::nullopt;
    }
}

// Running sums and held templates of a weighted pick; small picks stay on the stack.
class WeightSlots {
public:
    // Up to 16 slots live in the arrays inside the object; the vectors are filled only above that.
    // sum and slot choose by the same test, so all three must change together.
    explicit WeightSlots(size_t count) : _count(count)
    {
        if (count > kInline) {
            _heapSums.assign(count, 0);
            _heapSlots.assign(count, nullptr);
        }
    }
    size_t size() const { return _count; }
    int& sum(size_t j) { return _count > kInline ? _heapSums[j] : _sums[j]; }
    ExtraDropContainer::TemplatePtr& slot(size_t j) { return _count > kInline ? _heapSlots[j] : _slots[j]; }

private:
    static constexpr size_t kInline = 16;
    size_t _count;
    std::array<int, kInline> _sums{};
    std::array<ExtraDropContainer::TemplatePtr, kInline> _slots{};
    std::vector<int> _heapSums;
    std::vector<ExtraDropContainer::TemplatePtr> _heapSlots;
};

} // namespace

// Leaves the row's place on the path when its branch is done.
class DropPathStep {
public:
    // Build this only after _enterRow returned true: the destructor removes the last id whatever
    // it is, so without a matching push it would take a parent's id off the path.
    explicit DropPathStep(const ExtraDropContainer& c) : _path(c._dropPath) {}
    ~DropPathStep() { _path.pop_back(); }
    DropPathStep(const DropPathStep&) = delete;
    DropPathStep& operator=(const DropPathStep&) = delete;

private:
    std::vector<int>& _path;
};

// Only rows above the current one count: 1 to 2 to 1 is refused, while 2 may appear under two
// different parents. The size is tested before the push, which lets the path grow to 65 ids.
bool ExtraDropContainer::_enterRow(int tmplId) const
{
    if (_dropPath.empty()) {
        _pathRefusalLogged = false;
    }
    const bool onPath = std::find(_dropPath.begin(), _dropPath.end(), tmplId) != _dropPath.end();
    if (onPath || _dropPath.size() > kMaxDropDepth) {
        if (!_pathRefusalLogged) {
            _pathRefusalLogged = true;
            Engine::Debug::LogError("extra drop template id " + std::to_string(tmplId) +
                (onPath ? " leads back to a row above it" : " nests too deep"));
        }
        return false;
    }
    _dropPath.push_back(tmplId);
    return true;
}

bool ExtraDropContainer::SetExtraDropConfig(const std::optional<std::string>& configPath)
{
    if (configPath == _configPath) {
        return true;
    }
    _configPath = configPath;
    // Old rows and supplies go before the load, so a failed load leaves the table empty instead of
    // keeping the previous one.
    Clear();
    const std::string path = configPath.value_or("");
    std::optional<ExtraDropConfig> config = path.empty() ? std::nullopt : LoadDropTable(path);
    if (!config || !config->configs) {
        Engine::Debug::LogError("Extra drop config " + path + " not exist");
        return false;
    }
    // The whole file is checked before the first row is stored, so a table with a negative grant
    // adds nothing. When two rows share an id, the later one stays.
    if (const std::string negative = ExtraDropTemplate::NegativeGrant(*config->configs); !negative.empty()) {
        ConfigTable::Broken("config " + path + " is broken: " + negative);
        return false;
    }
    for (ExtraDropTemplate& row : *config->configs) {
        SetExtraDropTemplate(std::make_shared<ExtraDropTemplate>(std::move(row)));
    }
    return true;
}

void ExtraDropContainer::Clear()
{
    _extraDropTmplMap.clear();
    _extraDropSupplyMap.clear();
}

void ExtraDropContainer::SetExtraDropTemplate(TemplatePtr tmpl)
{
    if (!tmpl) {
        return;
    }
    const int id = tmpl->id;
    _extraDropTmplMap[id] = std::move(tmpl);
}

ExtraDropContainer::TemplatePtr ExtraDropContainer::GetExtraDropTemplate(int tmplId) const
{
    const auto it = _extraDropTmplMap.find(tmplId);
    return it == _extraDropTmplMap.end() ? nullptr : it->second;
}

// A supply whose row isn't loaded is ignored without a log. The list keeps the order of
// registration, which is the order _doDropSupply tries them in.
void ExtraDropContainer::SetExtraDropSupply(int tmplId, int supplyTmplId)
{
    TemplatePtr supply = GetExtraDropTemplate(supplyTmplId);
    if (!supply) {
        return;
    }
    _extraDropSupplyMap[tmplId].push_back(std::move(supply));
}

void ExtraDropContainer::GatherDropConst(
    int dropId, std::optional<std::vector<TemplatePtr>>& dropTmplList, const GatherDropConstParam* constParams) const
{
    const TemplatePtr root = GetExtraDropTemplate(dropId);
    if (!root) {
        LogMissingTemplate(dropId);
        dropTmplList.reset();
        return;
    }
    dropTmplList.emplace();
    _gatherDropConst(root, *dropTmplList, constParams);
}

void ExtraDropContainer::_gatherDropConst(
    const TemplatePtr& node, std::vector<TemplatePtr>& list, const GatherDropConstParam* constParams) const
{
    const ExtraDropTemplate& tmpl = *node;
    if (!_enterRow(tmpl.id)) {
        return;
    }
    const DropPathStep step(*this);
    if (tmpl.IsConstDrop()) {
        // Both bounds are inclusive: with a minimum of 5, room 4 fails and room 5 passes. Other
        // condition types are not looked at here, and a null constParams accepts any constant row.
        bool roomMatch = true;
        if (constParams != nullptr && tmpl.conditions) {
            for (const ExtraDropTemplate::ConditionInfo& c : *tmpl.conditions) {
                if (c.type == ExtraDropTemplate::Tp_RoomIdMin && constParams->roomId < c.param) {
                    roomMatch = false;
                } else if (c.type == ExtraDropTemplate::Tp_RoomIdMax && constParams->roomId > c.param) {
                    roomMatch = false;
                }
            }
        }
        if (roomMatch) {
            list.push_back(node);
        }
    }
    // Children of a weighted row are left out, since a roll decides which of them drop. A row that
    // failed its own room test still has its children searched.
    if (!tmpl.HasChildren() || tmpl.subType == ExtraDropTemplate::Tp_Weight) {
        return;
    }
    for (const int childId : *tmpl.subIds) {
        const TemplatePtr child = GetExtraDropTemplate(childId);
        if (!child) {
            LogMissingTemplate(childId);
            continue;
        }
        _gatherDropConst(child, list, constParams);
    }
}

void ExtraDropContainer::DoDrop(int dropId, const DropFunc& dropFunc, GameRandom* subRand)
{
    // Shares ownership of the run generator for the whole walk, so it stays alive even if
    // GameLogicGlobal gets another one meanwhile.
    std::shared_ptr<GameRandom> runRand;
    if (subRand == nullptr) {
        runRand = GameLogicGlobal::getInstance()->rand;
        subRand = runRand.get();
    }
    const TemplatePtr root = GetExtraDropTemplate(dropId);
    if (!root) {
        LogMissingTemplate(dropId);
        return;
    }
    _doDrop(*root, dropFunc, *subRand, false);
}

std::optional<std::vector<ExtraDropInstance>> ExtraDropContainer::DoDrop(int dropId, GameRandom* subRand)
{
    if (!GetExtraDropTemplate(dropId)) {
        LogMissingTemplate(dropId);
        return std::nullopt;
    }
    std::vector<ExtraDropInstance> drops;
    DoDrop(
        dropId,
        [&drops](ExtraDropTemplate& leaf) {
            // Copied at once, because _doDrop puts the leaf's parameters back after the callback
            // returns.
            drops.push_back(
                ExtraDropInstance::Create(leaf.dropType, leaf.dropParamA, leaf.dropParamB, leaf.dropParamC));
        },
        subRand);
    return drops;
}

// skipProp covers this row alone; its children are tested as usual. A row blocked by a condition
// or a limit ends its branch without a probability draw and without trying its supplies.
void ExtraDropContainer::_doDrop(
    ExtraDropTemplate& t, const DropFunc& dropFunc, GameRandom& r, bool skipProp)
{
    if (!_enterRow(t.id)) {
        return;
    }
    const DropPathStep step(*this);
    if (!skipProp) {
        if (!ExtraDropMgr::getInstance()->IsDropConditionMatch(t.conditions, t)) {
            return;
        }
        if (_isDropLimited(t)) {
            return;
        }
        // A probability below 1 means no roll and a certain pass. At 300, x from 0 to 299 passes
        // and 300 fails.
        if (t.probability >= 1) {
            // Also drawn when the probability always passes: the draw count is part of a replay.
            const int x = r.Range(0, GameLogicGlobal::probabilityMax - 1);
            if (x >= t.probability) {
                _doDropSupply(t, dropFunc, r);
                return;
            }
        }
    }

    // A replacement's drop may arm further replacements through its type-52 leaves.
    const DropFunc* outer = &dropFunc;
    // Leaves that arm a replacement are kept back from the caller's callback. The lambda holds a
    // pointer to dropFunc, so it is good only while this call runs.
    const DropFunc replaceFunc = [outer](ExtraDropTemplate& leaf) {
        if (leaf.dropType == ExtraDropInstance::Tp_ExtraDropReplace) {
            MgrExtraDropReplace::getInstance()->DoDelayAddExtraDropReplace(leaf.dropParamA);
        } else if (*outer) {
            (*outer)(leaf);
        }
    };
    if (MgrExtraDropReplace::getInstance()->ExtraDropReplaceWithDelayCommit(t, replaceFunc, &r)) {
        return;
    }

    if (!t.HasChildren()) {
        if (dropFunc) {
            // _randDropAmount writes into the shared row itself. Without the restore, a leaf of 10
            // raised to 13 would start from 13 on its next drop.
            const int keptA = t.dropParamA;
            const int keptB = t.dropParamB;
            const int keptC = t.dropParamC;
            _randDropAmount(t, r);
            dropFunc(t);
            _applyDropLimit(t);
            t.dropParamA = keptA;
            t.dropParamB = keptB;
            t.dropParamC = keptC;
        }
        return;
    }

    if (t.subType == ExtraDropTemplate::Tp_Weight) {
        _doDropWeight(t, dropFunc, r);
        return;
    }
    // Rows are read-only after loading, and the caller holds t.
    for (const int childId : *t.subIds) {
        const TemplatePtr child = GetExtraDropTemplate(childId);
        if (!child) {
            LogMissingTemplate(childId);
            continue;
        }
        _doDrop(*child, dropFunc, r, false);
    }
}

// The window is the part of the scale left to a failed roll. If the maximum were 1000 and the row
// at 300, it would be 700; a first supply at 70 wins on 1 to 70, which makes 70 in 1000 overall.
// Each supply tried gets its own draw against the same window.
void ExtraDropContainer::_doDropSupply(const ExtraDropTemplate& t, const DropFunc& dropFunc, GameRandom& r)
{
    const auto it = _extraDropSupplyMap.find(t.id);
    if (it == _extraDropSupplyMap.end()) {
        return;
    }
    const int window = Utility::WrapSub(GameLogicGlobal::probabilityMax, t.probability);
    for (size_t i = 0; i < it->second.size(); ++i) {
        const TemplatePtr supply = it->second[i];
        if (supply->probability < 1) {
            continue;
        }
        const int y = r.Range(1, window);
        if (supply->probability >= y) {
            // At most one supply per failed roll, without its own checks.
            _doDrop(*supply, dropFunc, r, true);
            return;
        }
    }
}

// Fills up to subParam slots, at least one, by weight. With one slot and weights 30 and 70, the
// first child draws from 1 to 30 and takes it; the second draws from 1 to 100 and takes over on 70
// or less, so the first keeps it 30 times in 100. With two slots, the child that loses the first
// slot takes the second. With fewer children than slots, the last slots stay empty.
void ExtraDropContainer::_doDropWeight(ExtraDropTemplate& t, const DropFunc& dropFunc, GameRandom& r)
{
    WeightSlots slots(t.subParam < 2 ? 1 : static_cast<size_t>(t.subParam));
    ExtraDropMgr* mgr = ExtraDropMgr::getInstance();
    for (const int childId : *t.subIds) {
        const TemplatePtr child = GetExtraDropTemplate(childId);
        if (!child) {
            LogMissingTemplate(childId);
            continue;
        }
        // Filtered before the draws, so a blocked child adds no weight and uses no random number
        // in the pick.
        if (!mgr->IsDropConditionMatch(child->conditions, *child) || _isDropLimited(*child)) {
            continue;
        }
        TemplatePtr c = child;
        for (size_t j = 0; j < slots.size() && c != nullptr; ++j) {
            slots.sum(j) = Utility::WrapAdd(slots.sum(j), c->probability);
            const int y = r.Range(1, slots.sum(j));
            if (c->probability >= y) {
                // The displaced holder walks on to the next slot.
                std::swap(slots.slot(j), c);
            }
        }
    }
    // Dropping starts after the last pick, so draws made inside a chosen branch can't fall between
    // the picks. The chosen rows skip their checks: those ran above, and the probability has
    // already served as the weight.
    for (size_t j = 0; j < slots.size(); ++j) {
        if (const TemplatePtr chosen = slots.slot(j)) {
            _doDrop(*chosen, dropFunc, r, true);
        }
    }
}

// Draws only when the type has an amount. An amount of 10 with addRandAmount 5 can grow up to 15.
void ExtraDropContainer::_randDropAmount(ExtraDropTemplate& t, GameRandom& r)
{
    if (t.addRandAmount < 1) {
        return;
    }
    if (ExtraDropInstance::HasAmountA(t.dropType)) {
        t.dropParamA = Utility::SaturatingAdd(t.dropParamA, r.Range(0, t.addRandAmount));
    } else if (ExtraDropInstance::HasAmountB(t.dropType)) {
        t.dropParamB = Utility::SaturatingAdd(t.dropParamB, r.Range(0, t.addRandAmount));
    }
}

// Either key at 0 or less blocks the row; a key that isn't in dropLimits sets no limit.
bool ExtraDropContainer::_isDropLimited(const ExtraDropTemplate& t)
{
    const auto& limits = GameLogicGlobal::getInstance()->dropLimits;
    if (limits.empty()) {
        return false;
    }
    for (const std::string* key : {&t.prefabPath, &t.extraLimitKey}) {
        if (key->empty()) {
            continue;
        }
        if (const int* left = limits.Find(*key); left != nullptr && *left <= 0) {
            return true;
        }
    }
    return false;
}

// Spends one per delivered leaf, whatever its amount.
void ExtraDropContainer::_applyDropLimit(const ExtraDropTemplate& t)
{
    auto& limits = GameLogicGlobal::getInstance()->dropLimits;
    if (limits.empty()) {
        return;
    }
    for (const std::string* key : {&t.prefabPath, &t.extraLimitKey}) {
        if (key->empty()) {
            continue;
        }
        // Supply drops bypass the check, so a limit may go below 0.
        if (int* left = limits.Find(*key)) {
            *left = Utility::WrapSub(*left, 1);
        }
    }
}

// With the amount in A, rewards merge by type alone. With the amount in B, A tells them apart and
// joins the key: type 5 with A 1001 gives 5_1001. Without an amount there is no key, and the
// record stays separate.
std::optional<std::string> ExtraDropContainer::_getMergeDropKey(int dropType, int dropParamA, int /*dropParamB*/)
{
    if (ExtraDropInstance::HasAmountA(dropType)) {
        return std::to_string(dropType);
    }
    if (ExtraDropInstance::HasAmountB(dropType)) {
        return std::to_string(dropType) + "_" + std::to_string(dropParamA);
    }
    return std::nullopt;
}

std::optional<std::string> ExtraDropContainer::GetMergeDropKey(const ExtraDropInstance& drop)
{
    return _getMergeDropKey(drop.type, drop.paramA, drop.paramB);
}

// Adds the amounts without comparing anything else, so both records must have the same merge key.
void ExtraDropContainer::DoMergeDrop(const ExtraDropInstance& dropFrom, ExtraDropInstance& dropTo)
{
    if (ExtraDropInstance::HasAmountA(dropFrom.type)) {
        dropTo.paramA = Utility::WrapAdd(dropTo.paramA, dropFrom.paramA);
    } else if (ExtraDropInstance::HasAmountB(dropFrom.type)) {
        dropTo.paramB = Utility::WrapAdd(dropTo.paramB, dropFrom.paramB);
    }
}

void ExtraDropContainer::DoMergeDropList(std::vector<ExtraDropInstance>& dropList)
{
    // Key to the position of the first record seen under it, which keeps its place.
    std::map<std::string, size_t> first;
    size_t i = 0;
    while (i < dropList.size()) {
        const std::optional<std::string> key = GetMergeDropKey(dropList[i]);
        if (!key) {
            ++i;
            continue;
        }
        const auto [it, isNew] = first.emplace(*key, i);
        if (isNew) {
            ++i;
            continue;
        }
        // After the erase, i stays put because the next record slides into its place. The stored
        // positions are all below i, so they remain valid. Amounts A5, B2, A3 become A8, B2.
        DoMergeDrop(dropList[i], dropList[it->second]);
        dropList.erase(dropList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace Game
