/*
 * Answers questions about an object by combining the settings of the groups on it and above it.
 * The queries share one upward walk and start from allowed or full alpha, so an object under no
 * groups, or a null one, gets true or 1.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace Engine {

QV_REGISTER_TYPE(CanvasGroup)

namespace {
// Visits the active groups from the object up, stopping after one that ignores its parents.
template <class F>
void ForEachGroup(const GameObject* object, F&& f)
{
    for (const GameObject* o = object; o != nullptr; o = o->parentObject()) {
        std::vector<CanvasGroup*> groups;
        o->GetComponents(groups);
        bool stop = false;
        for (const CanvasGroup* g : groups) {
            // An inactive group has no say at all: its ignoreParentGroups does not end the walk
            // either.
            if (!g->isActiveAndEnabled()) {
                continue;
            }
            f(*g);
            // The walk ends only after this object's other groups have been visited too.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) {
            return;
        }
    }
}
} // namespace

bool CanvasGroup::AllowsInteraction(const GameObject* object)
{
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
    return allowed && AllowsRaycasts(object);
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object)
{
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts; });
    return allowed;
}

float CanvasGroup::EffectiveAlpha(const GameObject* object)
{
    float a = 1.0f;
    // Groups of 0.5 and 0.4 give 0.2.
    ForEachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

} // namespace Engine
