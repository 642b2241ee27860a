/*
 * Presents rewards in a popup and settles the currency amounts held back from the counters.
 * ShowGranted takes the holds, the static Show opens the popup, and the member Show lays out the
 * widgets and remembers the list. DoClose then flies or releases each currency reward. Awake has
 * to record the background size before the layout uses it. DropRewardSelect shares the popup
 * creation and the layout.
 */
#include "screens/economy/reward/DropRewardResult.h"

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "framework/ui/MainCanvas.h"
#include "framework/ui/ViewStack.h"
#include "screens/economy/currency/CurrencyAcPoint.h"
#include "screens/economy/currency/CurrencyCoin.h"
#include "screens/economy/currency/CurrencyDiamond.h"
#include "screens/economy/reward/DropRewardComp.h"

namespace Game {

QV_REGISTER_TYPE(DropRewardResult)
QV_REGISTER_METHODS(DropRewardResult, DoClose)

namespace {

// The currency whose counter a reward type flies into; none for the others.
std::optional<CurrencyFlyInfo::HoldKind> FlyKind(int type)
{
    switch (type) {
    case ExtraDropInstance::Tp_AcPoint:
        return CurrencyFlyInfo::HoldKind::AcPoint;
    case ExtraDropInstance::Tp_Diamond:
        return CurrencyFlyInfo::HoldKind::Diamond;
    case ExtraDropInstance::Tp_Coin:
        return CurrencyFlyInfo::HoldKind::Coin;
    default:
        return std::nullopt;
    }
}

} // namespace

void DropRewardResult::Awake()
{
    if (bg.get() != nullptr) {
        // The fixed base for LayOut, so laying out again does not add one set's growth to
        // another's.
        _oriBgSize = bg->sizeDelta();
    }
}

IDropRewardComp* DropRewardResult::FindComp(Engine::GameObject* obj)
{
    return obj != nullptr ? obj->GetComponent<DropRewardComp>() : nullptr;
}

Engine::GameObject* DropRewardResult::CreatePopup(
    const char* prefabPath, const char* viewName, std::function<void()>& closeFunc)
{
    const Engine::GameObject* prefab = Engine::Resources::LoadTemplate(prefabPath);
    if (prefab == nullptr) {
        return nullptr;
    }
    ViewStack::OpenedPopup opened = ViewStack::OpenPopup(viewName, prefab);
    // Under the main canvas the popup takes itself down.
    if (opened.inStack) {
        // Otherwise closeFunc is left as the caller passed it. Both Show methods pass an empty
        // one, which makes DoClose destroy the popup itself.
        closeFunc = std::move(opened.close);
    }
    return opened.view;
}

void DropRewardResult::Show(const std::vector<ExtraDropInstance>& dropList, bool useDelayShow)
{
    std::function<void()> closeFunc;
    Engine::GameObject* popup = CreatePopup(PrefabPath, ViewName, closeFunc);
    DropRewardResult* result = popup != nullptr ? popup->GetComponent<DropRewardResult>() : nullptr;
    if (result == nullptr) {
        // Unseen, and nothing will fly: a caller's holds end now.
        for (const ExtraDropInstance& drop : dropList) {
            if (const auto kind = FlyKind(drop.type)) {
                CurrencyFlyInfo::ReleaseUnflown(*kind, drop.paramA, useDelayShow);
            }
        }
        return;
    }
    result->Show(dropList, std::move(closeFunc), useDelayShow);
}

void DropRewardResult::ShowGranted(const std::vector<ExtraDropInstance>& granted)
{
    if (MainCanvas::getInstance() == nullptr) {
        return;
    }
    for (const ExtraDropInstance& drop : granted) {
        if (const auto kind = FlyKind(drop.type)) {
            // Holds are taken before the popup opens, so that its flights or releases have
            // something to end. Show then gets false because the amounts are already held.
            CurrencyFlyInfo::Hold(*kind, drop.paramA, 0);
        }
    }
    Show(granted, false);
}

std::vector<Engine::GameObject*> DropRewardResult::LayOut(const std::vector<ExtraDropInstance>& dropList,
    const std::vector<RewardPosition>& positions, const std::vector<Engine::Ref<Engine::GameObject>>& prefabs,
    Engine::RectTransform* node, Engine::RectTransform* background, Engine::Vector2 oriBgSize,
    const std::function<IDropRewardComp::ClickFunc(const ExtraDropInstance&)>& clickFor)
{
    std::vector<Engine::GameObject*> made;
    const RewardPosition* set = RewardPosition::Choose(positions, dropList.size());
    // Without a set the background keeps its size too.
    if (set == nullptr) {
        return made;
    }
    // Slot i belongs to list entry i, so a skipped reward leaves a gap. If the second of three has
    // no template, slots 0 and 2 are filled and the result has two widgets; its indexes are
    // therefore not list indexes.
    for (size_t i = 0; i < dropList.size() && i < set->anchorPos.size(); ++i) {
        const ExtraDropInstance& drop = dropList[i];
        // Checked before the cast and the subtraction: type 3 reads entry 2, and a type below 1
        // never becomes an index.
        if (drop.type < 1 || static_cast<size_t>(drop.type) > prefabs.size()) {
            continue;
        }
        const Engine::GameObject* prefab = prefabs[static_cast<size_t>(drop.type - 1)].get();
        if (prefab == nullptr) {
            continue;
        }
        Engine::GameObject* obj = MainCanvas::GameInstantiate(prefab, node);
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(obj->transform())) {
            rect->SetAnchoredPosition(set->anchorPos[i]);
        }
        if (IDropRewardComp* comp = FindComp(obj)) {
            comp->Show(drop, clickFor ? clickFor(drop) : IDropRewardComp::ClickFunc());
        }
        made.push_back(obj);
    }
    if (background != nullptr) {
        // Computed from the original size, not the current one: a base height of 300 and a set
        // delta of 100 give 400 each time.
        background->SetSizeDelta(oriBgSize + set->sizeDelta);
    }
    return made;
}

void DropRewardResult::Show(
    const std::vector<ExtraDropInstance>& dropList, std::function<void()> closeFunc, bool useDelayShow)
{
    _closeFunc = std::move(closeFunc);
    _useDelayShow = useDelayShow;
    _dropList = dropList;
    for (Engine::GameObject* obj :
        LayOut(dropList, rewardPositions, rwdPrefabs, nodeReward.get(), bg.get(), _oriBgSize, nullptr)) {
        _dropCompList.emplace_back(obj);
    }
}

void DropRewardResult::DoClose()
{
    // The widgets go with the popup: take what they fly first.
    struct Flight {
        ExtraDropInstance drop;
        Engine::Vector3 from;
    };
    std::vector<Flight> flights;
    for (const Engine::Ref<Engine::GameObject>& ref : _dropCompList) {
        Engine::GameObject* obj = ref.get();
        IDropRewardComp* comp = FindComp(obj);
        const std::optional<ExtraDropInstance> drop = comp != nullptr ? comp->GetDrop() : std::nullopt;
        // Needs a live widget that still knows its reward; its position is where the flight
        // starts.
        if (drop.has_value() && FlyKind(drop->type).has_value()) {
            flights.push_back({*drop, obj->transform()->position()});
        }
    }
    // Copied because the close callback destroys the view, and the steps after it still need both
    // values.
    const std::vector<ExtraDropInstance> dropList = _dropList;
    const bool useDelayShow = _useDelayShow;
    if (_closeFunc) {
        _closeFunc();
    }
    if (ViewStack::getInstance() == nullptr) {
        // Dropping the flights leaves every entry unmarked, so the last loop releases all the
        // currency rewards.
        flights.clear();
    }
    // Every currency reward of the list flies or, when it cannot (not shown, no view stack),
    // shows at once, so that no caller's hold outlives the popup.
    std::vector<bool> flown(dropList.size(), false);
    for (const Flight& f : flights) {
        for (size_t i = 0; i < dropList.size(); ++i) {
            // Each flight marks one equal entry that is not yet marked, so duplicates are counted
            // singly. With two rewards of 50 coins and one widget, one entry flies and the other
            // is released below.
            if (!flown[i] && dropList[i] == f.drop) {
                flown[i] = true;
                break;
            }
        }
        switch (f.drop.type) {
        case ExtraDropInstance::Tp_AcPoint:
            CurrencyAcPoint::DoAcPointFly(f.drop.paramA, f.from, useDelayShow);
            break;
        case ExtraDropInstance::Tp_Diamond:
            CurrencyDiamond::DoDiamondFly(f.drop.paramA, f.from, useDelayShow);
            break;
        // Only coins reach this branch, since FlyKind filtered the flights. A kind added to
        // FlyKind needs its own case here, or it would fly as coins.
        default:
            CurrencyCoin::DoCoinFly(f.drop.paramA, f.from, useDelayShow);
            break;
        }
    }
    for (size_t i = 0; i < dropList.size(); ++i) {
        if (const auto kind = FlyKind(dropList[i].type); kind.has_value() && !flown[i]) {
            CurrencyFlyInfo::ReleaseUnflown(*kind, dropList[i].paramA, useDelayShow);
        }
    }
    if (Engine::IsAlive(gameObject())) {
        Engine::Destroy(gameObject());
    }
}

} // namespace Game
