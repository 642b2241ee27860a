#pragma once
// The buff container of one battle unit (a hero, an enemy or boss brain). It holds the unit's live
// buffs and turns them into the numbers the battle reads: a value per buff type combined in an add
// or multiply cell (or computed by a formula over shared custom cells), a param per type, and keyed
// tallies. It has no timers of its own; its buffs reach it through a handle that reads absent once
// it is gone. Owners, buffs, cells and the maps that hold them come and go all through a battle
// (every enemy has an owner), so they live on the kept storage.
#include "engine/GameObject.h"
#include "engine/InplaceFunction.h"
#include "engine/KeptContainers.h"
#include "skill/buff/Buff.h"
#include "skill/buff/BuffTmpl.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Skill {

class BuffRefrence;
class BuffStackMgr;

class BuffOwner {
public:
    using BuffPtr = std::shared_ptr<Buff>;
    using BuffTypeDef = BuffTmpl::BuffTypeDef;
    // Live buffs by id: walked in creation order.
    using BuffMap = Engine::KeptMap<int, BuffPtr>;

    enum class TriggerBuffTime : int {
        Time_Attack = 1,
        Time_Damage = 2,
        Time_BeDamage = 3,
        Time_Dead = 4,
        Time_PetDamage = 5,
        Time_Kill = 6,
        Time_PetAttack = 7,
        Time_StageBegin = 8,
        Time_AttackCritical = 9,
        Time_AttackNoCritical = 10,
        Time_ActionEnd = 11,
        Time_MineBullet_FlyStyle_BoomToDamage = 12,
    };

    // One running sum or product; real-time buffs are kept aside and recomputed at every read.
    class BuffValueCell : public Engine::KeptNew {
    public:
        enum class BuffValueCaculateType : int { Tp_Add = 1, Tp_Multiply = 2 };

        explicit BuffValueCell(BuffValueCaculateType type);
        virtual ~BuffValueCell() = default;

        BuffValueCaculateType caculateType;

        virtual float CaculateRealTimeBuffValue(float value);
        virtual float GetValue(float defVal);
        virtual BuffValueCell& Push(const BuffPtr& bf);
        virtual BuffValueCell& Pop(Buff& bf);
        virtual BuffValueCell& Change(Buff& bf);

    protected:
        int _refCount = 0;
        float _value = 0.0f;
        BuffMap _realTimeBuffs;
    };
    using BuffValueCaculateType = BuffValueCell::BuffValueCaculateType;

    class BuffValueInfo : public Engine::KeptNew {
    public:
        virtual ~BuffValueInfo() = default;
        int refCount = 0;
        virtual float GetValue(float defVal) = 0;
        virtual void BuffPush(const BuffPtr& bf) = 0;
        virtual void BuffPop(Buff& bf) = 0;
        virtual void BuffChange(Buff& bf) = 0;
    };

    class BuffValueInfoDefault : public BuffValueInfo {
    public:
        explicit BuffValueInfoDefault(std::unique_ptr<BuffValueCell> c) : cell(std::move(c)) {}
        std::unique_ptr<BuffValueCell> cell;
        float GetValue(float defVal) override;
        void BuffPush(const BuffPtr& bf) override;
        void BuffPop(Buff& bf) override;
        void BuffChange(Buff& bf) override;
    };

    // A formula over the owner's custom cells; the buffs of its type feed the cell their template names.
    class BuffValueInfoCustom : public BuffValueInfo {
    public:
        using Func = std::function<float(BuffOwner&)>;
        BuffValueInfoCustom(Func func, BuffOwner& o) : caculateFunc(std::move(func)), owner(&o) {}
        Func caculateFunc;
        BuffOwner* owner;
        float GetValue(float defVal) override;
        void BuffPush(const BuffPtr& bf) override;
        void BuffPop(Buff& bf) override;
        void BuffChange(Buff& bf) override;

    private:
        BuffValueCell* _cellOf(const Buff& bf) const;
    };

    struct ValueEnhanceInfo {
        // Per mille.
        int enhanceValue = 0;
        Engine::KeptVector<BuffPtr> enhancedBuffs;
    };

    BuffOwner();
    BuffOwner(const BuffOwner&) = delete;
    BuffOwner& operator=(const BuffOwner&) = delete;
    // Ends what is still live, so nothing stays counted in the run-wide values.
    virtual ~BuffOwner();

    Engine::Ref<Engine::GameObject> gameObject;
    using CellList = Engine::KeptVector<std::unique_ptr<BuffValueCell>>;

    // (calculation type, key) -> the owner's number; supplied by the holder, may be empty.
    Engine::InplaceFunction<float(int, int)> caculateOwnerValue;
    CellList customBuffCells;

    // The last buff id handed out, for the whole process; never reset.
    static inline int idSeq = 0;

    // Creation: the kind made from the template's type code, or none (instant codes, no frozen
    // channel, a code without a kind). `fromOwner` computes the numbers of instant stack sub-buffs.
    // `held`, when given, keeps `tmpl` alive: the buff and whatever it creates hold it.
    BuffPtr CreateBuff(const BuffTmpl& tmpl, const std::shared_ptr<BuffRefrence>& aliveRef = {},
        BuffOwner* fromOwner = nullptr, const std::shared_ptr<const BuffTmpl>& held = {});
    // The instant action of codes 2, 12, 17, 51, 52 and 53.
    void CreateEnemyBuff(const BuffTmpl& tmpl, const std::shared_ptr<BuffRefrence>& aliveRef, BuffOwner* fromOwner,
        const std::shared_ptr<const BuffTmpl>& held = {});

    // Values.
    void AddBuff(const BuffPtr& bf, BuffValueCaculateType calType);
    void RemoveBuff(Buff& bf);
    void ChangeBuff(Buff& bf);
    float GetBuffValue(BuffTypeDef key, float defaultValue) const;
    virtual std::unique_ptr<BuffValueCell> CreateBuffValueCell(BuffValueCaculateType calType);
    void SetBuffValueInfoCustom(BuffTypeDef buffType, BuffValueInfoCustom::Func func);
    void SetCustomCell(CellList cells) { customBuffCells = std::move(cells); }
    float GetCustomCellValue(int cellIndex, float defVal) const;

    // Params and tallies.
    float GetBuffParam(BuffTypeDef key, float defaultValue) const;
    void SetBuffParam(BuffTypeDef key, float param) { buffParams[key] = param; }
    int GetCustomParam(int key) const;
    void ChangeCustomParam(int key, int val);
    int GetDropValueEnhance(int enhanceKey) const;
    void ChangeDropValueEnhance(int enhanceKey, int changeValue);
    int GetBuffValueEnhance(int enhanceKey) const;
    void ChangeBuffValueEnhance(int enhanceKey, int changeValue);
    void AddBuffBeEnhanced(int enhanceKey, const BuffPtr& bf);
    void RemoveBuffBeEnhanced(int enhanceKey, const Buff& bf);
    void ReCaculateEnhancedBuffs(ValueEnhanceInfo& enhanceInfo);
    virtual void AddBuffGroupAmount(int groupId);
    virtual void RemoveBuffGroupAmount(int groupId);
    virtual int GetBuffGroupAmount(int groupId) const;

    // Triggers and disappearance.
    void AddBuffTrigger(TriggerBuffTime triggerTime, const BuffPtr& bf);
    void RemoveBuffTrigger(TriggerBuffTime triggerTime, const Buff& bf);
    virtual void OnTriggerTime(TriggerBuffTime triggerTime, BuffOwner* target);
    void DoBuffTrigger(Buff& bf, BuffOwner* target);
    // DoBuffTrigger, unless this buff's trigger of that time is already being dispatched (raised
    // again from inside its own trigger).
    void DispatchTrigger(Buff& bf, TriggerBuffTime triggerTime, BuffOwner* target);
    virtual void AddDisappearBuff(const BuffPtr& bf);
    virtual void RemoveDisappearBuff(const Buff& bf);
    virtual void OnDisappearBuff(BuffTmpl::BuffDisappearDef disappearType);

    // Whole owner.
    virtual void Clear();
    virtual void Attach();
    virtual void Dettach();

    BuffStackMgr& _getBuffStackMgr();
    // Reads absent once this owner is destroyed.
    std::weak_ptr<const void> GetLifeHandle() const { return _life; }
    const BuffMap& GetBuffMap() const { return buffMap; }

protected:
    Engine::KeptMap<BuffTypeDef, std::unique_ptr<BuffValueInfo>> buffValues;
    Engine::KeptMap<BuffTypeDef, float> buffParams;
    Engine::KeptMap<int, ValueEnhanceInfo> buffValueEnhance;
    Engine::KeptMap<int, int> dropValueEnhance;
    std::unique_ptr<BuffStackMgr> buffStack;
    Engine::KeptMap<int, int> buffGroupAmountMap;
    // Keyed by buff id, so each list walks in registration order.
    Engine::KeptMap<TriggerBuffTime, BuffMap> buffTriggers;
    BuffMap buffMap;
    Engine::KeptMap<BuffTmpl::BuffDisappearDef, BuffMap> buffDisappearMap;

private:
    void _clearOwn();

    Engine::KeptMap<int, int> _customParams;
    std::shared_ptr<const char> _life;
    // (buff id, trigger time) being dispatched: a buff's trigger raised again from inside its own
    // dispatch is not dispatched again.
    Engine::KeptVector<std::pair<int, TriggerBuffTime>> _dispatching;
};

} // namespace Skill
