#pragma once
// An element a tutorial guide may point at (a button, a row). It registers with the guide
// controller under its key exactly while it is shown: active, in a view stack, not covered by a
// higher view layer (with the layer check), on screen, and, for a set target image, with a
// sprite. Checked when enabled and every 0.2 s of physics steps.
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Game {

class GuideTarget : public Engine::Component {
    QV_COMPONENT(GuideTarget, Engine::Component, "Game.GuideTarget")
    QV_FIELDS(targetKeyId, priority, targetComp, maskComp, useLayerCheck, guideViewLevel, activeConditions)

public:
    static constexpr float CheckInterval = 0.2f;

    // Where the hand goes: under the pointed element, under its parent, or under this target.
    enum GuideViewShowLevel : int32_t {
        Tp_TargetChild = 0,
        Tp_TargetParentChild = 1,
        Tp_ThisChild = 2,
    };

    enum ActiveConditionType : int32_t {
        Tp_HeroOpendNode_HeroId = 1,
        Tp_HeroOpendNode_HeroEquiped = 2,
    };

    // Carried by a guide template to choose among several targets under one key.
    class ActiveCondition {
    public:
        int32_t type = 0;
        int32_t paramA = 0;

        QV_JSON(ActiveCondition, type, paramA)
    };

    // Key 0 hides the hand for every guide whose own targets do not beat its priority.
    int32_t targetKeyId = 0;
    // Higher wins among the targets of one guide.
    int32_t priority = 0;
    // The element pointed at; empty: this target's own rectangle.
    Engine::Ref<Engine::RectTransform> targetComp;
    // The rectangle the mask keeps clear; empty: no mask.
    Engine::Ref<Engine::RectTransform> maskComp;
    bool useLayerCheck = true;
    GuideViewShowLevel guideViewLevel = Tp_TargetChild;
    // Those implementing IGuideTargetCondition filter the target.
    std::optional<std::vector<Engine::Ref<Engine::Component>>> activeConditions;

    // True without a condition or without conditions of its own; otherwise every element that
    // implements IGuideTargetCondition must accept it.
    bool CheckCondition(const ActiveCondition* cond) const;
    virtual Engine::Vector3 GetTargetPosition() const;
    virtual Engine::Transform* GetGuideViewParent() const;

    bool isActive() const { return _isActive; }
    int viewLayer() const { return _viewLayer; }

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void _check();
    bool _isShown() const;
    const Engine::RectTransform* _pointed() const;

    bool _isActive = false;
    float _checkTime = 0.0f;
    int _viewLayer = 0;
};

} // namespace Game
