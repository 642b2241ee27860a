/*
 * Manages the views of a scene in layers: a main view, secondary views that cover one another,
 * popups and a hint. Secondary views form a stack in which a push hides what was open and a pop
 * shows the last remaining one, or the main view when none is left. Popups pile up without hiding
 * each other, and a count of the whole-screen ones decides whether the currency bar shows.
 * DoViewSnapPause records the secondary views, and Start builds them again from their templates.
 */
#include "framework/ui/ViewStack.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/anim/Animator.h"
#include "framework/ui/HintView.h"
#include "framework/ui/MainCanvas.h"

#include <algorithm>
#include <sstream>

namespace Game {

QV_REGISTER_TYPE(ViewStack)

namespace {
// Every open view's animation is over by then: views open in their end pose.
constexpr float kSettleAnimatorsSeconds = 60.0f;

// A view shown again may hold texts set while it was hidden: the canvas localizes it anew.
void Reactivate(Engine::GameObject* obj)
{
    obj->SetActive(true);
    MainCanvas::OnObjectDirty();
}

void SetActiveIf(Engine::RectTransform* rect, bool active)
{
    // An object already in the wanted state is left alone, so the canvas isn't marked dirty for
    // nothing.
    if (rect == nullptr || rect->gameObject()->activeSelf() == active) {
        return;
    }
    if (active) {
        Reactivate(rect->gameObject());
    } else {
        rect->gameObject()->SetActive(false);
    }
}
} // namespace

void ViewStack::PushSecondaryView(const std::string& viewName, const Engine::GameObject* viewPrefab, ViewInitFunc init)
{
    if (viewPrefab == nullptr) {
        Engine::Debug::LogError("secondary view " + viewName + " has no template");
        return;
    }
    Engine::GameObject* obj = MainCanvas::GameInstantiate(viewPrefab, secondaryView.get());
    obj->SetName(viewName);
    if (init) {
        // Runs before the view is listed and while the earlier views are still active.
        init(obj);
    }
    // The new view isn't in the list yet, so this hides just the ones beneath it.
    for (const SecondaryViewInfo& info : _secondaryViewList) {
        if (Engine::GameObject* open = info.viewObj.get(); open != nullptr && open->activeSelf()) {
            open->SetActive(false);
        }
    }
    // Templates are read-only; the handle only finds it again.
    _secondaryViewList.push_back(
        SecondaryViewInfo{viewName, const_cast<Engine::GameObject*>(viewPrefab), std::move(init), obj});
    SetActiveIf(mainView.get(), false);
}

// Without a name the whole stack is cleared; with one, every view of that name goes, wherever it
// lies. Popping A from A, B, A leaves B, which is then shown.
void ViewStack::PopSecondaryView(const std::optional<std::string>& viewName)
{
    for (auto it = _secondaryViewList.begin(); it != _secondaryViewList.end();) {
        if (!viewName.has_value() || it->viewName == *viewName) {
            if (Engine::GameObject* obj = it->viewObj.get()) {
                Engine::Destroy(obj);
            }
            it = _secondaryViewList.erase(it);
        } else {
            ++it;
        }
    }
    _showTopView();
}

void ViewStack::_showTopView()
{
    if (_secondaryViewList.empty()) {
        SetActiveIf(mainView.get(), true);
        return;
    }
    // When a view below the top was popped, the top is still active and is left as it is.
    if (Engine::GameObject* top = _secondaryViewList.back().viewObj.get(); top != nullptr && !top->activeSelf()) {
        Reactivate(top);
    }
}

Engine::GameObject* ViewStack::CreatePopupView(
    const std::string& viewName, const Engine::GameObject* viewPrefab, bool isWholeScreen)
{
    if (viewPrefab == nullptr) {
        Engine::Debug::LogError("popup view " + viewName + " has no template");
        return nullptr;
    }
    Engine::GameObject* obj = MainCanvas::GameInstantiate(viewPrefab, popupView.get());
    // DestroyPopupView finds popups by this object name, so renaming the object later would stop
    // it from being closed by name.
    obj->SetName(viewName);
    _popupViewList.push_back(PopupViewInfo{obj, isWholeScreen});
    if (isWholeScreen) {
        ++_popupViewWholeScreen;
    }
    if (_popupViewWholeScreen > 0) {
        SetActiveIf(mainCurrencyBar.get(), false);
    }
    return obj;
}

void ViewStack::DestroyPopupView(const std::optional<std::string>& viewName)
{
    for (auto it = _popupViewList.begin(); it != _popupViewList.end();) {
        Engine::GameObject* obj = it->viewObj.get();
        // A popup destroyed by other means is dropped from the list as well.
        if (obj == nullptr || !viewName.has_value() || obj->name() == *viewName) {
            // The count has to follow the list: with two whole-screen popups, closing one leaves 1
            // and the bar stays hidden, closing the other gives 0 and the bar returns. Entries
            // whose object is already gone are counted down too.
            if (it->isWholeScreen) {
                --_popupViewWholeScreen;
            }
            if (obj != nullptr) {
                Engine::Destroy(obj);
            }
            it = _popupViewList.erase(it);
        } else {
            ++it;
        }
    }
    if (_popupViewWholeScreen <= 0) {
        SetActiveIf(mainCurrencyBar.get(), true);
    }
}

void ViewStack::CloseStackPopup(const std::string& viewName)
{
    if (ViewStack* stack = getInstance()) {
        stack->DestroyPopupView(viewName);
    }
}

// Opens through the stack when there is one, otherwise directly under the main canvas; with
// neither, view and close stay empty. Callers must check view, which can be null even when inStack
// is true.
ViewStack::OpenedPopup ViewStack::OpenPopup(const std::string& viewName, const Engine::GameObject* prefab)
{
    OpenedPopup opened;
    if (ViewStack* stack = getInstance()) {
        opened.view = stack->CreatePopupView(viewName, prefab, false);
        opened.inStack = true;
        // Closes by name, so other popups of the same name go too. The stack is looked up at
        // closing time, so nothing happens if it no longer exists.
        opened.close = [viewName] {
            if (ViewStack* s = getInstance()) {
                s->DestroyPopupView(viewName);
            }
        };
    } else if (MainCanvas* canvas = MainCanvas::getInstance()) {
        opened.view = MainCanvas::GameInstantiate(prefab, canvas->transform());
        // Outside the stack the closer holds this one object and does nothing once it has been
        // destroyed.
        opened.close = [ref = Engine::Ref<Engine::GameObject>(opened.view)] {
            if (Engine::GameObject* obj = ref.get()) {
                Engine::Destroy(obj);
            }
        };
    }
    return opened;
}

Engine::GameObject* ViewStack::CreateHintView(
    const std::function<Engine::GameObject*(Engine::GameObject*)>& content, const Engine::Rect& target)
{
    if (hintPrefab.get() == nullptr) {
        Engine::Debug::LogError("ViewStack has no hintPrefab");
        return nullptr;
    }
    Engine::GameObject* obj = MainCanvas::GameInstantiate(hintPrefab.get(), hintView.get());
    HintView* hint = obj->GetComponent<HintView>();
    // Set before the content is built, so currentHint already returns the new hint inside the
    // callback.
    _hintView = hint;
    // Without content the bare frame is still returned, but it isn't placed beside the target.
    Engine::GameObject* inner = content ? content(obj) : nullptr;
    if (hint != nullptr && inner != nullptr) {
        hint->ShowHint(inner, target);
    }
    return obj;
}

void ViewStack::DestroyHintView()
{
    if (Engine::Component* hint = _hintView.get()) {
        Engine::Destroy(hint->gameObject());
    }
    _hintView = nullptr;
}

HintView* ViewStack::currentHint() const { return dynamic_cast<HintView*>(_hintView.get()); }

// Copies the names, templates and init functions that Start needs; a later call replaces the
// earlier snapshot.
void ViewStack::DoViewSnapPause() { _snapSecondaryViewList = _secondaryViewList; }

// Replaces the stored init function without running it; it takes effect when a snapshot taken
// afterwards is replayed.
void ViewStack::SetViewInitFunc(const Engine::GameObject* viewObj, ViewInitFunc init)
{
    for (SecondaryViewInfo& info : _secondaryViewList) {
        // Entries whose object was destroyed yield null, so a null viewObj would otherwise match
        // one of them.
        if (viewObj != nullptr && info.viewObj.get() == viewObj) {
            info.viewInitFunc = std::move(init);
            return;
        }
    }
}

// One action is kept per type; registering again replaces the former one.
void ViewStack::RegisterQuickLink(QuickLinkType type, const QuickLinkAction& action) { _quickLinkMap[type] = action; }

void ViewStack::UnRegisterQuickLink(QuickLinkType type, const QuickLinkAction& action)
{
    // The action is compared too, so a former owner that unregisters late can't remove the link
    // that replaced its own.
    if (auto it = _quickLinkMap.find(type); it != _quickLinkMap.end() && it->second == action) {
        _quickLinkMap.erase(it);
    }
}

void ViewStack::DoQuickLink(QuickLinkType type)
{
    if (auto it = _quickLinkMap.find(type); it != _quickLinkMap.end()) {
        // A copy: the link may unregister itself while it runs.
        const QuickLinkAction action = it->second;
        action();
    }
}

int ViewStack::GetNodeViewLayer(const Engine::Transform* node) const
{
    // Walks up from the node, itself included, and stops at the nearest layer root; a node outside
    // the layers, or null, gives None.
    for (const Engine::Transform* t = node; t != nullptr; t = t->parent()) {
        if (t == hintView.get()) {
            return static_cast<int>(ViewLayer::Hint);
        }
        if (t == popupView.get()) {
            return static_cast<int>(ViewLayer::Popup);
        }
        if (t == secondaryView.get()) {
            return static_cast<int>(ViewLayer::Secondary);
        }
        if (t == mainView.get()) {
            return static_cast<int>(ViewLayer::MainView);
        }
    }
    return static_cast<int>(ViewLayer::None);
}

bool ViewStack::IsViewLayerVisible(int layer) const
{
    int covering = 0;
    const bool popupOpen = std::any_of(_popupViewList.begin(), _popupViewList.end(),
        [](const PopupViewInfo& info) { return info.viewObj.get() != nullptr; });
    // The highest open layer decides, and a layer counts as visible when its number is above
    // covering. With a popup open and no hint, covering is 2: layer 3 is visible, layers 2 and 1
    // are not.
    if (_hintView.get() != nullptr) {
        covering = 3;
    } else if (popupOpen) {
        covering = 2;
    } else if (!_secondaryViewList.empty()) {
        covering = 1;
    }
    return covering < layer;
}

Engine::Rect ViewStack::ConvertToWorldRect(const Engine::RectTransform* rect)
{
    const ViewStack* stack = getInstance();
    // Measured against the main view's parent, so the main view's own offset stays part of the
    // result. Without a stack or main view the rect is empty.
    const Engine::RectTransform* main = stack != nullptr ? stack->mainView.get() : nullptr;
    return main != nullptr ? MainCanvas::RelativeRect(main->parent(), rect) : Engine::Rect{};
}

std::string ViewStack::DescribeLayers() const
{
    struct Layer {
        const char* name;
        const Engine::RectTransform* root;
        bool children;
    };
    // The first three roots are containers whose children are the views; the main view is a view
    // itself, so it is listed directly.
    const Layer layers[] = {{"Hint", hintView.get(), true}, {"Popup", popupView.get(), true},
        {"Secondary", secondaryView.get(), true}, {"MainView", mainView.get(), false}};
    std::ostringstream out;
    for (const Layer& layer : layers) {
        if (layer.root == nullptr) {
            continue;
        }
        std::vector<const Engine::GameObject*> views;
        if (layer.children) {
            for (int i = 0; i < layer.root->childCount(); ++i) {
                views.push_back(layer.root->GetChild(i)->gameObject());
            }
        } else {
            views.push_back(layer.root->gameObject());
        }
        for (const Engine::GameObject* v : views) {
            // A view marked destroyed may still hang under its layer, so it is skipped.
            if (v->IsDestroyed()) {
                continue;
            }
            out << layer.name << ": " << v->name() << (v->activeInHierarchy() ? "" : " (hidden)") << '\n';
        }
    }
    return out.str();
}

void ViewStack::Start()
{
    // The list is moved out and emptied before the replay, so a later Start doesn't push the same
    // views again. Pushing in stored order puts the last view back on top.
    const std::vector<SecondaryViewInfo> snapshot = std::move(_snapSecondaryViewList);
    _snapSecondaryViewList.clear();
    for (const SecondaryViewInfo& info : snapshot) {
        PushSecondaryView(info.viewName, info.viewPrefab.get(), info.viewInitFunc);
    }
    // Runs after the replay so that the animators of the rebuilt views are advanced too.
    for (Engine::Animator* animator : Engine::FindObjectsOfType<Engine::Animator>()) {
        animator->Update(kSettleAnimatorsSeconds);
    }
}

} // namespace Game
