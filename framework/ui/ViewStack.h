#pragma once
// The screens of the main scene in four layers, bottom to top: the main view, secondary views
// (full screens stacked over it), popups and one hint popover. Screens open and close themselves
// by name (their class name). The stack also hides the currency bar under whole-screen popups,
// keeps quick links from the currency widgets to the shop, and brings the secondary views back
// after the main scene is loaded again.
#include "engine/GameObject.h"
#include "engine/Gui.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/SingletonBehaviour.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class HintView;

class ViewStack : public Utility::SingletonBehaviour<ViewStack> {
    QV_COMPONENT(ViewStack, Utility::SingletonBehaviour<ViewStack>, "Game.ViewStack")
    QV_FIELDS(mainView, mainCurrencyBar, secondaryView, popupView, hintView, hintPrefab)

public:
    enum class ViewLayer { None = 0, MainView = 1, Secondary = 2, Popup = 3, Hint = 4 };
    enum class QuickLinkType { Tp_ShopDiamond = 1, Tp_ShopCoin = 2 };

    // Run on a view after it is made. Kept across scene loads: capture values (ids), never
    // objects of the scene, which is gone when the view is made again.
    using ViewInitFunc = std::function<void(Engine::GameObject*)>;

    // A receiver with one of its methods. Two actions are equal when both are the same, so that
    // a receiver removes only its own link; a destroyed receiver is no longer called.
    class QuickLinkAction {
    public:
        template <auto Method, class T>
        static QuickLinkAction Bind(T* receiver)
        {
            QuickLinkAction a;
            a._receiver = receiver;
            a._routine = &RoutineTag<Method>::tag;
            a._call = [ref = Engine::Ref<T>(receiver)] {
                if (T* r = ref.get()) {
                    (r->*Method)();
                }
            };
            return a;
        }
        bool operator==(const QuickLinkAction& other) const
        {
            return _receiver.get() == other._receiver.get() && _routine == other._routine;
        }
        void operator()() const
        {
            if (_call) {
                _call();
            }
        }

    private:
        template <auto Method>
        struct RoutineTag {
            static inline const char tag = 0;
        };
        Engine::Ref<Engine::Object> _receiver;
        const void* _routine = nullptr;
        std::function<void()> _call;
    };

    struct SecondaryViewInfo {
        std::string viewName;
        Engine::Ref<Engine::GameObject> viewPrefab;
        ViewInitFunc viewInitFunc;
        Engine::Ref<Engine::GameObject> viewObj;
    };
    struct PopupViewInfo {
        Engine::Ref<Engine::GameObject> viewObj;
        bool isWholeScreen = false;
    };

    // Layer roots under one view root (the parent of mainView), set in the scene.
    Engine::Ref<Engine::RectTransform> mainView;
    Engine::Ref<Engine::RectTransform> mainCurrencyBar;
    Engine::Ref<Engine::RectTransform> secondaryView;
    Engine::Ref<Engine::RectTransform> popupView;
    Engine::Ref<Engine::RectTransform> hintView;
    Engine::Ref<Engine::GameObject> hintPrefab;

    // A second push of an open name opens a second instance.
    void PushSecondaryView(const std::string& viewName, const Engine::GameObject* viewPrefab, ViewInitFunc init);
    // Closes every instance of the name (all views when absent), then shows the top view or the
    // main view.
    void PopSecondaryView(const std::optional<std::string>& viewName);
    Engine::GameObject* CreatePopupView(const std::string& viewName, const Engine::GameObject* viewPrefab,
        bool isWholeScreen);
    // Closes every popup of the name (all when absent): two open alerts close together.
    void DestroyPopupView(const std::optional<std::string>& viewName);

    // A popup opened through the view stack when there is one, else under the main canvas; view
    // is null when neither is there. close takes it down the way it was opened.
    struct OpenedPopup {
        Engine::GameObject* view = nullptr;
        bool inStack = false;
        std::function<void()> close;
    };
    static OpenedPopup OpenPopup(const std::string& viewName, const Engine::GameObject* prefab);
    // The component T of a popup opened in the view stack; null without a stack, a prefab or T.
    template <class T>
    static T* OpenStackPopup(const std::string& viewName, const Engine::GameObject* prefab, bool isWholeScreen = false)
    {
        ViewStack* stack = getInstance();
        Engine::GameObject* obj =
            stack != nullptr && prefab != nullptr ? stack->CreatePopupView(viewName, prefab, isWholeScreen) : nullptr;
        return obj != nullptr ? obj->GetComponent<T>() : nullptr;
    }
    // Closes the popups of the name when there is a view stack.
    static void CloseStackPopup(const std::string& viewName);
    // The content function builds the content inside the hint and returns it; the target is in
    // view-root space.
    Engine::GameObject* CreateHintView(
        const std::function<Engine::GameObject*(Engine::GameObject*)>& content, const Engine::Rect& target);
    void DestroyHintView();
    // Keeps the secondary views for the next view stack (before leaving the main scene).
    void DoViewSnapPause();
    // What an open secondary view runs when it is made again from a snapshot, for a view that
    // has moved on from what its push showed.
    void SetViewInitFunc(const Engine::GameObject* viewObj, ViewInitFunc init);

    void RegisterQuickLink(QuickLinkType type, const QuickLinkAction& action);
    void UnRegisterQuickLink(QuickLinkType type, const QuickLinkAction& action);
    void DoQuickLink(QuickLinkType type);

    int GetNodeViewLayer(const Engine::Transform* node) const;
    // True when nothing covers the layer: a hint covers up to popups, a popup up to secondary
    // views, a secondary view the main view.
    bool IsViewLayerVisible(int layer) const;
    // The element's bounds in view-root space.
    static Engine::Rect ConvertToWorldRect(const Engine::RectTransform* rect);

    // One line per open view, top layer first, with the layer it sits in ("--show-ui").
    std::string DescribeLayers() const;

    const std::vector<SecondaryViewInfo>& secondaryViewList() const { return _secondaryViewList; }
    const std::vector<PopupViewInfo>& popupViewList() const { return _popupViewList; }
    int popupViewWholeScreen() const { return _popupViewWholeScreen; }
    HintView* currentHint() const;
    static const std::vector<SecondaryViewInfo>& snapSecondaryViewList() { return _snapSecondaryViewList; }

    void Start() override;

private:
    void _showTopView();

    std::vector<SecondaryViewInfo> _secondaryViewList;
    std::vector<PopupViewInfo> _popupViewList;
    int _popupViewWholeScreen = 0;
    Engine::Ref<Engine::Component> _hintView;
    std::map<QuickLinkType, QuickLinkAction> _quickLinkMap;
    static inline std::vector<SecondaryViewInfo> _snapSecondaryViewList;
};

} // namespace Game
