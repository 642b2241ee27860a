/*
 * Show either fills the cell at once or stores the drop and lets Update count the delay down
 * before filling it. Both paths end in _show, which replaces the previous widget with one built
 * from the prefab mapped to the drop's type and hands it the drop through IItem.
 */
#include "battle/result/StageLootItem.h"

#include "engine/Runtime.h"
#include "engine/Time.h"
#include "framework/ui/MainCanvas.h"

namespace Game {

QV_REGISTER_TYPE(StageLootItem)

namespace {

void PlayNow(Engine::Animator* animator, const std::string& state)
{
    if (animator == nullptr || state.empty()) {
        return;
    }
    animator->Play(state, 0, 0.0f);
    // A zero-length update applies the state's first pose now, not at the animator's next update.
    animator->Update(0.0f);
}

} // namespace

void StageLootItem::Awake()
{
    _animator = GetComponent<Engine::Animator>();
    for (const ItemInfo& info : items) {
        // emplace keeps the first entry when a type is listed twice.
        _itemMap.emplace(info.type, info);
    }
}

void StageLootItem::Show(const ExtraDropInstance& inst, float delayAppear)
{
    _inst = inst;
    if (delayAppear >= 0.0f) {
        _delayShowTime = delayAppear;
        return;
    }
    _delayShowTime = -1.0f;
    _show(false);
}

void StageLootItem::Update()
{
    if (_delayShowTime < 0.0f) {
        return;
    }
    _delayShowTime -= Engine::Time::unscaledDeltaTime();
    if (_delayShowTime <= 0.0f) {
        _delayShowTime = -1.0f;
        _show(true);
    }
}

void StageLootItem::_show(bool withAnimation)
{
    // Hide deactivates the object, so a reused cell must be switched on again before its animation
    // plays.
    gameObject()->SetActive(true);
    if (Engine::GameObject* old = _showObj.get()) {
        Engine::Destroy(old);
    }
    _showObj = Engine::Ref<Engine::GameObject>();
    const auto it = _itemMap.find(_inst.type);
    // A type with no prefab leaves the cell active but without a widget.
    if (it != _itemMap.end() && it->second.itemPrefab.get() != nullptr) {
        Engine::Transform* parent = ndItem.get() != nullptr ? static_cast<Engine::Transform*>(ndItem.get()) : transform();
        Engine::GameObject* widget = MainCanvas::GameInstantiate(it->second.itemPrefab.get(), parent);
        _showObj = widget;
        std::vector<Engine::Component*> comps;
        widget->GetComponents(comps);
        for (Engine::Component* c : comps) {
            if (IItem* item = dynamic_cast<IItem*>(c)) {
                item->Show(_inst);
                break;
            }
        }
    }
    if (withAnimation) {
        PlayNow(_animator.get(), animaAppear);
    }
}

void StageLootItem::Hide()
{
    // Cancels a pending appearance, so isPending turns false and the countdown cannot bring the
    // cell back.
    _delayShowTime = -1.0f;
    if (Engine::GameObject* old = _showObj.get()) {
        Engine::Destroy(old);
    }
    _showObj = Engine::Ref<Engine::GameObject>();
    gameObject()->SetActive(false);
    PlayNow(_animator.get(), animaHide);
}

} // namespace Game
