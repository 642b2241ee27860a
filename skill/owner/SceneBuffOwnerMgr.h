#pragma once
// The buff owners of the enemies of the current scene, forgotten with the scene.
#include "engine/KeptContainers.h"
#include "engine/TypeRegistry.h"
#include "framework/core/SingletonBehaviourScene.h"

namespace Skill {

class BuffOwner;

class SceneBuffOwnerMgr : public Utility::SingletonBehaviourScene<SceneBuffOwnerMgr> {
    QV_COMPONENT(SceneBuffOwnerMgr, Utility::SingletonBehaviourScene<SceneBuffOwnerMgr>, "Skill.SceneBuffOwnerMgr")

public:
    void AddBuffOwner(const BuffOwner* bfOwner) { _sceneBfOwners.insert(bfOwner); }
    void RemoveBuffOwner(const BuffOwner* bfOwner) { _sceneBfOwners.erase(bfOwner); }
    bool HasBuffOwner(const BuffOwner* bfOwner) const { return _sceneBfOwners.count(bfOwner) > 0; }

private:
    // Only looked up, never walked. One node per enemy, kept for the next.
    Engine::KeptSet<const BuffOwner*> _sceneBfOwners;
};

} // namespace Skill
