/*
 * Walks a tree of spawn nodes once. Only a root node polls, and when its conditions hold it sets
 * isTriggered and hands itself to DoSpawn, which rolls the node's chance, runs OnSpawn and
 * recurses into its eligible children. A failed roll drops the whole branch for good, since
 * nothing polls again.
 */
#include "battle/mission/MissionSpawn.h"

#include "battle/mission/MissionObject.h"
#include "engine/GameObject.h"
#include "framework/container/Int32.h"
#include "framework/run/GameLogicGlobal.h"

#include <algorithm>

namespace Game {

QV_REGISTER_TYPE(MissionSpawn)

void MissionSpawn::Awake() { MissionObject::DoAwake(conditions); }

bool MissionSpawn::IsConditionMatch() { return MissionObject::IsConditionMatch(conditions); }

void MissionSpawn::Start()
{
    const Engine::Transform* parent = transform()->parent();
    // Only the direct parent is looked at: a node under a plain object counts as a root and polls
    // by itself.
    isRoot = parent == nullptr || parent->gameObject()->GetComponent<MissionSpawn>() == nullptr;
    if (!isRoot) {
        return;
    }
    GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    const Engine::Ref<MissionSpawn> self(this);
    g.timer.AddConstTimer(g.timeCount, CheckInterval, [self](int) {
        MissionSpawn* root = self.get();
        if (root == nullptr || root->isTriggered) {
            return false;
        }
        if (root->IsConditionMatch()) {
            root->isTriggered = true;
            DoSpawn(*root);
        }
        return true; // the next call ends it
    }, true);
}

void MissionSpawn::DoSpawn(MissionSpawn& spawn)
{
    GameRandom& rand = *GameLogicGlobal::getInstance()->rand;
    // A probability of 25000000 passes on rolls up to that number, and 0 never passes because
    // rolls start at 1. At AlwaysSpawn or above no random number is drawn.
    if (spawn.spawnProbability < AlwaysSpawn && spawn.spawnProbability < rand.Range(1, AlwaysSpawn)) {
        return;
    }
    const Engine::Ref<MissionSpawn> self(&spawn);
    spawn.OnSpawn();
    // OnSpawn may have destroyed the node, and its children are read next.
    if (self.get() == nullptr) {
        return;
    }
    // The children as they are now: a spawn action may add objects.
    std::vector<Engine::Ref<MissionSpawn>> eligible;
    for (const auto& child : spawn.gameObject()->children()) {
        MissionSpawn* node = child.get() != nullptr ? child.get()->GetComponent<MissionSpawn>() : nullptr;
        if (node != nullptr && node->IsConditionMatch()) {
            eligible.emplace_back(node);
        }
    }
    if (!spawn.isUseSubWeight) {
        for (const Engine::Ref<MissionSpawn>& node : eligible) {
            if (MissionSpawn* n = node.get()) {
                DoSpawn(*n);
            }
        }
        return;
    }
    int total = 0;
    for (const Engine::Ref<MissionSpawn>& node : eligible) {
        // Negative weights count as zero, and the sum saturates instead of overflowing.
        total = Utility::SaturatingAdd(total, std::max(0, node->spawnWeight));
    }
    if (total <= 0) {
        return;
    }
    int r = rand.Range(1, total);
    for (const Engine::Ref<MissionSpawn>& node : eligible) {
        // With weights 3, 0, 5 and r = 4 the remainder goes 1, 1, -4, so the third node is picked;
        // r = 3 reaches 0 at the first. A zero weight can't be picked, as it leaves r positive.
        r -= std::max(0, node->spawnWeight);
        if (r <= 0) {
            if (MissionSpawn* n = node.get()) {
                DoSpawn(*n);
            }
            return;
        }
    }
}

} // namespace Game
