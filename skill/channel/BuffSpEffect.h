#pragma once
// The special-effect channels of one enemy brain (frozen, move speed): per channel its component,
// a cached parameter and a dirty mark. Buffs of the two types mark their channel dirty when they
// start and end; the brain reads the cached parameters, recomputed only when dirty.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/KeptContainers.h"

#include <array>
#include <functional>
#include <optional>

namespace Skill {

class BuffOwner;

// Every enemy brain makes one: on the kept storage.
class BuffSpEffect : public Engine::KeptNew {
public:
    static constexpr int SpecialAmount = 2;

    enum class BuffSpecialDef : int { Def_Frozen = 0, Def_MoveSpeed = 1 };

    // Implemented by the channel components.
    class ISpEffect {
    public:
        virtual ~ISpEffect() = default;
        virtual bool IsCanEffect() = 0;
        virtual void Dirty() = 0;
        virtual BuffSpecialDef GetDef() const = 0;
    };

    struct SpEffectInfo {
        // Declared so that the slots can be built while this class is still incomplete (clang).
        SpEffectInfo() {}

        Engine::Ref<Engine::Component> component;
        ISpEffect* eft = nullptr;
        std::function<float()> paramFunc;
        bool dirty = true;
        float paramResult = 0.0f;

        // Null once the component is gone.
        ISpEffect* Effect() const { return component ? eft : nullptr; }
    };

    // Gathers the channel components on the object and its children, in component order.
    explicit BuffSpEffect(Engine::GameObject* obj);

    bool IsCanEffect(BuffSpecialDef def);
    // Asked of the owner's monster brain, else of its boss brain; false without either.
    static bool IsCanEffect(const BuffOwner& owner, BuffSpecialDef def);
    // Functions of one channel add up; ignored for a channel without a slot.
    void AddSpParameterFunc(BuffSpecialDef def, std::function<float()> func);
    // 1 for a channel without a slot.
    float GetSpParameter(BuffSpecialDef def);
    // The product of the parameters above 0 of the channels whose bit is in the mask.
    float GetSpParameters(int mask);
    void Dirty(BuffSpecialDef def);
    bool IsDirty(BuffSpecialDef def) const;

private:
    std::optional<SpEffectInfo>& _slot(BuffSpecialDef def) { return _spEfts[static_cast<size_t>(def)]; }
    const std::optional<SpEffectInfo>& _slot(BuffSpecialDef def) const { return _spEfts[static_cast<size_t>(def)]; }

    std::array<std::optional<SpEffectInfo>, SpecialAmount> _spEfts;
    Engine::Ref<Engine::GameObject> _obj;
};

} // namespace Skill
