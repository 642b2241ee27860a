/*
 * Heals the squad's active heroes on touch, attaches the heal effects to them, plays one sound and
 * gathers the pickup. The hero list is copied first into a vector borrowed from a shared pool,
 * which HeroesCopy returns when OnTouch ends. The pool has no lock, so touches must stay on one
 * thread.
 */
#include "battle/pickup/DropHp.h"

#include "battle/pickup/DropFlyToPlayer.h"
#include "engine/GameObject.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/buff/PlayerBuffs.h"
#include "hero/squad/PlayerController.h"

namespace Game {

QV_REGISTER_TYPE(DropHp)

namespace {
using Heroes = std::vector<Engine::Ref<Engine::GameObject>>;
// Lists of heroes taken back after a pickup, their room kept for the next one (a pickup inside
// a heal takes another).
std::vector<Heroes>& SpareLists()
{
    // Never deleted, so no static destructor can take the pool away from a copy still alive at
    // exit.
    static auto* spare = new std::vector<Heroes>();
    return *spare;
}
struct HeroesCopy {
    Heroes list;
    explicit HeroesCopy(const Heroes* from)
    {
        std::vector<Heroes>& spare = SpareLists();
        if (!spare.empty()) {
            // The list leaves the pool while in use, so a nested pickup can't get the same one.
            list = std::move(spare.back());
            spare.pop_back();
        }
        if (from != nullptr) {
            list.assign(from->begin(), from->end());
        }
    }
    ~HeroesCopy()
    {
        // Clearing drops the references but keeps the capacity, which the move carries into the
        // pool.
        list.clear();
        SpareLists().push_back(std::move(list));
    }
    HeroesCopy(const HeroesCopy&) = delete;
    HeroesCopy& operator=(const HeroesCopy&) = delete;
};
} // namespace

void DropHp::OnTouch()
{
    PlayerController* squad = PlayerController::getInstance();
    // A copy: a heal may change the list.
    const HeroesCopy heroes(squad != nullptr ? &squad->activePlayers : nullptr);
    for (const Engine::Ref<Engine::GameObject>& ref : heroes.list) {
        Engine::GameObject* hero = ref.get();
        if (hero == nullptr) {
            continue;
        }
        const PlayerCtrl* ctrl = hero->GetComponent<PlayerCtrl>();
        const PlayerInfo* info = ctrl != nullptr ? ctrl->logic.info.get() : nullptr;
        if (info != nullptr) {
            int64_t v = value;
            if (enhanceId > 0 && info->buffs != nullptr) {
                // Works in whole numbers and truncates: value 200 with an enhancement of 500 gives
                // 200 * 1500 / 1000 = 300, so 2000 maximum health heals 600. The 64-bit v keeps
                // the products from overflowing int.
                v = v * (info->buffs->GetDropValueEnhance(enhanceId) + 1000) / 1000;
            }
            const int64_t heal = v * info->GetMaxHp() / 1000;
            PlayerController::OnPlayerRecover(hero, static_cast<float>(heal));
        }
        // Outside the info check, so a hero without player info still shows the effects.
        if (addHpEffects) {
            for (GameEffect& effect : *addHpEffects) {
                if (Engine::GameObject* made = effect.CreateEffect()) {
                    made->transform()->SetParent(hero->transform(), false);
                    made->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
                    made->transform()->SetLocalRotation(Engine::Math::Identity());
                }
            }
        }
    }
    if (Utility::GameAudio* audio = addHpAudio.get()) {
        audio->PlayOneShot();
    }
    DropFlyToPlayer::GatherOrRemove(gameObject(), flyInfo);
}

} // namespace Game
