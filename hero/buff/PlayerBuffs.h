#pragma once
// A hero's buff owner, held by its battle record and so kept from stage to stage while the hero's
// object is rebuilt. A buff template may name one of the hero's attack actions: such a buff only
// counts, and only fires, while that action is the one being computed. Buffs are made per skill
// and ended together when the skill goes.
#include "engine/KeptContainers.h"
#include "engine/TypeName.h"
#include "skill/buff/Buff.h"
#include "skill/buff/BuffRefrence.h"
#include "skill/owner/BuffOwner.h"

#include <map>
#include <optional>
#include <memory>
#include <utility>
#include <vector>

namespace Skill {
class Skill;
} // namespace Skill

namespace Game {

// Tracks every buff made through one skill, wherever it went, so that they end together.
class PlayerBuffRefrence : public Skill::BuffRefrence {
public:
    void AddBuffRef(Skill::Buff& bf) override;
    void RemoveBuffRef(Skill::Buff& bf) override;
    // Later adds are ignored.
    void DestroyAll();

private:
    using HeldMap = Engine::KeptMap<int, std::weak_ptr<Skill::Buff>>;
    std::optional<HeldMap> _buffs{std::in_place};
};

class PlayerBuffs : public Skill::BuffOwner {
    QV_TYPE_NAME("Game.PlayerBuffs")

public:
    struct PlayerSKInfo {
        std::shared_ptr<Skill::Skill> skill;
        std::shared_ptr<PlayerBuffRefrence> buffRef;
        Engine::KeptVector<Skill::BuffOwner::BuffPtr> buffs;
    };

    // A cell whose action-bound buffs count only while their action is computed.
    class BuffValuePlayerInfo : public Skill::BuffOwner::BuffValueCell {
    public:
        BuffValuePlayerInfo(BuffValueCaculateType type, PlayerBuffs& owner);
        float GetValue(float defVal) override;
        BuffValueCell& Push(const Skill::BuffOwner::BuffPtr& bf) override;
        BuffValueCell& Pop(Skill::Buff& bf) override;
        BuffValueCell& Change(Skill::Buff& bf) override;

    private:
        // The bound action's entry, none when the buff names no action this cell knows.
        int _slotOf(const Skill::Buff& bf) const;

        int _vActRefCount = 0;
        Engine::KeptVector<float> valueActions;
        Engine::KeptVector<int> _vActRefs;
        PlayerBuffs* playerBuff;
    };

    // The attack action being computed; 0 = none.
    int actionIndex = 0;
    int actionAmount = 0;

    // Buff reads under one attack action (the previous action index comes back afterwards).
    int CaculateBuffValue(Skill::BuffTmpl::BuffTypeDef type, int defValue, int actIdx);
    int CaculateBuffValueMultiply(int value, Skill::BuffTmpl::BuffTypeDef type, int defValue, int actIdx);
    int CaculateBuffValueMultiplyPlus(int value, Skill::BuffTmpl::BuffTypeDef type, int defValue, int actIdx);
    int CaculateBuffParam(Skill::BuffTmpl::BuffTypeDef type, int defValue) const;
    void CaculateTriggerTime(TriggerBuffTime triggerTime, Skill::BuffOwner* target, int actIdx);

    template <class F>
    auto WithActionIndex(int actIdx, F&& f)
    {
        const int prev = actionIndex;
        actionIndex = actIdx;
        auto result = f();
        actionIndex = prev;
        return result;
    }

    // Once per skill instance.
    void AddSkill(const std::shared_ptr<Skill::Skill>& skill);
    void RemoveSkill(const std::shared_ptr<Skill::Skill>& skill);
    bool HasSkill(const std::shared_ptr<Skill::Skill>& skill) const;

    std::unique_ptr<BuffValueCell> CreateBuffValueCell(BuffValueCaculateType calType) override;
    void OnTriggerTime(TriggerBuffTime triggerTime, Skill::BuffOwner* target) override;
    void Clear() override;

private:
    void _endSkill(PlayerSKInfo& rec);

    Engine::KeptMap<int, PlayerSKInfo> _skillBuffs;
};

} // namespace Game
