#pragma once
// Alpha and interaction of a whole subtree. Groups multiply their alpha down the tree; a group
// that is not interactable or does not block pointers switches off every widget below it, up to
// a group that ignores its parents.
#include "engine/Component.h"

namespace Engine {

class GameObject;

class CanvasGroup : public Component {
    QV_COMPONENT(CanvasGroup, Component, "Engine.CanvasGroup")

public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
    QV_FIELDS(alpha, interactable, blocksRaycasts, ignoreParentGroups)

    // Whether the groups above an object (itself included) let it be pressed.
    static bool AllowsInteraction(const GameObject* object);
    // Whether pointers reach the object through the groups above it.
    static bool AllowsRaycasts(const GameObject* object);
    static float EffectiveAlpha(const GameObject* object);
};

} // namespace Engine
