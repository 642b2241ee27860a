#pragma once
// A loaded drop table: its templates by id, the supply drops registered for them, the gathering
// of constant drops, the merging of like rewards and the deterministic roll.
#include "engine/TypeName.h"
#include "progression/ExtraDropInstance.h"
#include "progression/ExtraDropTemplate.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Game {

class GameRandom;

class ExtraDropContainer {
    QV_TYPE_NAME("Game.ExtraDropContainer")

public:
    using TemplatePtr = std::shared_ptr<ExtraDropTemplate>;
    // Receives each delivered leaf itself, its amount raised for the call; copy what you keep.
    using DropFunc = std::function<void(ExtraDropTemplate&)>;

    class GatherDropConstParam {
        QV_TYPE_NAME("Game.ExtraDropContainer.GatherDropConstParam")

    public:
        explicit GatherDropConstParam(int roomIdValue) : roomId(roomIdValue) {}
        int roomId = 0;
    };

    // Loads a drop table; the same path again keeps what is held, even after a failed load.
    bool SetExtraDropConfig(const std::optional<std::string>& configPath);
    void Clear();
    // Holds the template itself: the same row may sit in several containers.
    void SetExtraDropTemplate(TemplatePtr tmpl);
    TemplatePtr GetExtraDropTemplate(int tmplId) const;
    void SetExtraDropSupply(int tmplId, int supplyTmplId);
    // The constant drops below template dropId; absent when dropId is missing.
    void GatherDropConst(int dropId, std::optional<std::vector<TemplatePtr>>& dropTmplList,
        const GatherDropConstParam* constParams) const;

    // Without a generator the run generator draws. Draw count and order are fixed: saved seeds
    // replay a run.
    void DoDrop(int dropId, const DropFunc& dropFunc, GameRandom* subRand);
    // The delivered leaves as records; absent when dropId is missing.
    std::optional<std::vector<ExtraDropInstance>> DoDrop(int dropId, GameRandom* subRand);

    static std::optional<std::string> GetMergeDropKey(const ExtraDropInstance& drop);
    static void DoMergeDrop(const ExtraDropInstance& dropFrom, ExtraDropInstance& dropTo);
    static void DoMergeDropList(std::vector<ExtraDropInstance>& dropList);

    size_t templateCount() const { return _extraDropTmplMap.size(); }
    const std::optional<std::string>& configPath() const { return _configPath; }

private:
    static std::optional<std::string> _getMergeDropKey(int dropType, int dropParamA, int dropParamB);
    void _gatherDropConst(const TemplatePtr& tmpl, std::vector<TemplatePtr>& list,
        const GatherDropConstParam* constParams) const;
    void _doDrop(ExtraDropTemplate& dropTmpl, const DropFunc& dropFunc, GameRandom& subRand, bool skipProp);
    void _doDropSupply(const ExtraDropTemplate& dropTmpl, const DropFunc& dropFunc, GameRandom& subRand);
    void _doDropWeight(ExtraDropTemplate& dropTmpl, const DropFunc& dropFunc, GameRandom& subRand);
    // Puts the row on the current path; false (logged once per walk) when it is already on it
    // or the path is too deep, so rows that name each other in a circle end the branch.
    bool _enterRow(int tmplId) const;
    static void _randDropAmount(ExtraDropTemplate& dropTmpl, GameRandom& subRand);
    static bool _isDropLimited(const ExtraDropTemplate& dropTmpl);
    static void _applyDropLimit(const ExtraDropTemplate& dropTmpl);

    std::unordered_map<int, TemplatePtr> _extraDropTmplMap;
    std::optional<std::string> _configPath;
    std::unordered_map<int, std::vector<TemplatePtr>> _extraDropSupplyMap;
    // The rows from the walk's root to the current one (nested walks stack on it); reused, so a
    // warm roll allocates nothing for it.
    mutable std::vector<int> _dropPath;
    mutable bool _pathRefusalLogged = false;

    friend class DropPathStep;
};

} // namespace Game
