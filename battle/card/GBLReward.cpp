/*
 * Rolls two rows of rewards when the mission object triggers, hides them behind a timed chest
 * animation and grants them on a button or a paid option. OnTriggered locks the screen, fills both
 * drop lists, offers the price and starts _chestSequence. DoTakeNormal is the one way out: it
 * grants the normal row, unlocks the screen and passes control to the base class, and DoTakeExtra
 * ends by calling it. _isOpen lets one trigger pay out once.
 */
#include "battle/card/GBLReward.h"

#include "battle/choice/SkillSelect.h"
#include "battle/ui/StageTop.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/ui/MainCanvas.h"
#include "progression/ExtraDropMgr.h"

namespace Game {

QV_REGISTER_TYPE(GBLReward)
QV_REGISTER_METHODS(GBLReward, DoTakeNormal)

namespace {

// In milliseconds: the shut chest shows for 1200, the burst for 200, so the rewards appear after
// about 1400.
constexpr int kChestOpenMs = 1200;
constexpr int kChestBurstMs = 200;

// Returns null when the effect or its parent is missing; otherwise the caller has to destroy the
// instance.
Engine::GameObject* PlayUnder(const Engine::GameObject* effect, Engine::GameObject* parent)
{
    if (effect == nullptr || parent == nullptr) {
        return nullptr;
    }
    Engine::GameObject* made = Engine::Instantiate(effect, parent->transform(), false);
    if (Engine::ParticleSystem* particles = made->GetComponent<Engine::ParticleSystem>()) {
        particles->Play(true);
    }
    return made;
}

} // namespace

GBLReward::GBLReward() { _useActive = true; }

void GBLReward::Awake()
{
    MissionObject::Awake();
    RegisterDirectTrigger(DirectTriggerTagDropUI, this);
}

void GBLReward::_roll(int dropId, std::vector<ExtraDropInstance>& drops, const std::vector<Engine::Ref<StageLootItem>>& slots)
{
    drops.clear();
    // A missing template is logged by the roll and leaves the row empty.
    ExtraDropMgr::getInstance()->container().DoDrop(dropId, [&drops, &slots](ExtraDropTemplate& leaf) {
        // Each drop goes to the slot of the same index. With three slots and five drops, the last
        // two are not shown but stay in the list, and _take still grants them.
        drops.push_back(ExtraDropInstance::Create(leaf.dropType, leaf.dropParamA, leaf.dropParamB, leaf.dropParamC));
        if (drops.size() <= slots.size()) {
            if (StageLootItem* slot = slots[drops.size() - 1].get()) {
                slot->gameObject()->SetActive(true);
                slot->Show(drops.back(), -1.0f);
            }
        }
    }, GameLogicGlobal::getInstance()->activeRand().get());
    // Slots beyond the last drop are hidden: two drops in a row of three switch off index 2.
    // Hidden slots are also skipped when _take sends rewards flying.
    for (size_t i = drops.size(); i < slots.size(); ++i) {
        if (StageLootItem* slot = slots[i].get()) {
            slot->gameObject()->SetActive(false);
        }
    }
}

void GBLReward::OnTriggered()
{
    // Paired with UnlockScreen in DoTakeNormal, which must use the same name.
    SkillSelect::LockScreen(ViewName);
    _isOpen = true;
    if (Engine::GameObject* ui = ndUI.get()) {
        ui->SetActive(true);
    }
    // Both rolls and the price are handed the same generator, so changing their order can change
    // the results for a given random state.
    _roll(normalDropId, _normalDrops, normalItems);
    _roll(extraDropId, _extraDrops, extraItems);
    if (StageRandCost* cost = extraRandCost.get()) {
        // The callback may run after the screen is gone, so it holds a Ref and checks it instead
        // of capturing this.
        const Engine::Ref<GBLReward> self(this);
        cost->DoShow(*GameLogicGlobal::getInstance()->activeRand(), [self] {
            if (GBLReward* reward = self.get()) {
                reward->DoTakeExtra();
            }
        });
    }
    Engine::Debug::Log("GBLReward rolls " + std::to_string(_normalDrops.size()) + " normal and " +
                       std::to_string(_extraDrops.size()) + " extra rewards");
    _chestSequence(Engine::Ref<GBLReward>(this));
}

// Static, with the screen passed as a Ref: the object can be destroyed during either delay. After
// each co_await the pointer is fetched again, and raw pointers taken earlier must not be used.
Engine::Task<> GBLReward::_chestSequence(Engine::Ref<GBLReward> self)
{
    GBLReward* screen = self.get();
    if (screen == nullptr) {
        co_return;
    }
    screen->_chestPlaying = true;
    if (Engine::GameObject* ui = screen->ndUI.get()) {
        ui->SetActive(false);
    }
    Engine::GameObject* chest = screen->ndChest.get();
    if (chest != nullptr) {
        chest->SetActive(true);
    }
    Engine::Image* image = screen->chestImage.get();
    if (image != nullptr) {
        image->gameObject()->SetActive(true);
    }
    Engine::Ref<Engine::GameObject> back(PlayUnder(screen->chestBack.get(), chest));
    Engine::Tween punch;
    if (image != nullptr) {
        punch = Engine::Tweens::PunchRotation(image->transform(), {0.0f, 0.0f, -15.0f}, 10.0f, 13, 1.0f);
        punch.SetUpdate(true);
    }
    co_await Engine::Delay{kChestOpenMs};
    screen = self.get();
    if (screen == nullptr) {
        punch.Kill();
        co_return; // the screen went meanwhile
    }
    if (Engine::Image* shut = screen->chestImage.get()) {
        shut->gameObject()->SetActive(false);
    }
    Engine::Ref<Engine::GameObject> front(PlayUnder(screen->chestFront.get(), screen->ndChest.get()));
    co_await Engine::Delay{kChestBurstMs};
    punch.Complete();
    screen = self.get();
    if (screen == nullptr) {
        co_return;
    }
    for (const Engine::Ref<Engine::GameObject>& effect : {back, front}) {
        if (Engine::GameObject* made = effect.get()) {
            Engine::Destroy(made);
        }
    }
    if (Engine::GameObject* ui = screen->ndUI.get()) {
        ui->SetActive(true);
        // Hidden when the canvas last localized: its texts still hold their keys.
        MainCanvas::OnObjectDirty();
    }
    if (Engine::GameObject* box = screen->ndChest.get()) {
        box->SetActive(false);
    }
    screen->_chestPlaying = false;
}

void GBLReward::_take(const std::vector<ExtraDropInstance>& drops, const std::vector<Engine::Ref<StageLootItem>>& slots)
{
    // Granting follows the drop list while the flight below follows the visible slots, so a drop
    // without a slot still counts.
    for (const ExtraDropInstance& drop : drops) {
        ExtraDropMgr::DoGameDrop(drop.type, drop.paramA, drop.paramB, 0);
    }
    for (const Engine::Ref<StageLootItem>& ref : slots) {
        StageLootItem* slot = ref.get();
        if (slot == nullptr || !slot->gameObject()->activeSelf()) {
            continue;
        }
        Engine::GameObject* shown = slot->GetShowObj();
        if (shown == nullptr) {
            continue;
        }
        // Only the first component that implements IItem is used; the loop stops there even if it
        // has no fly node.
        for (const auto& c : shown->components()) {
            if (auto* item = dynamic_cast<StageLootItem::IItem*>(c.get())) {
                if (Engine::GameObject* fly = item->GetFlyNode()) {
                    StageTop::DoFlyToCoin(fly);
                }
                break;
            }
        }
    }
}

void GBLReward::DoTakeNormal()
{
    if (!_isOpen) {
        return;
    }
    _take(_normalDrops, normalItems);
    _isOpen = false;
    SkillSelect::UnlockScreen(ViewName);
    Engine::Debug::Log("GBLReward taken");
    // The override of OnTriggered does not call the base, so the base's handling runs only here,
    // after the rewards are granted.
    MissionObject::OnTriggered();
}

void GBLReward::DoTakeExtra()
{
    if (!_isOpen) {
        return;
    }
    // The extra row has to go first, because DoTakeNormal clears _isOpen and closes the screen.
    _take(_extraDrops, extraItems);
    DoTakeNormal();
}

} // namespace Game
