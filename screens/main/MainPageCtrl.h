#pragma once
// The main screen's tab bar over its horizontal pager of pages: a tab press switches the pager,
// a swipe of the pager moves the bar, and other screens can bring a page to the front. The
// selected tab is wider; a highlight slides to it with an ease-out, the tabs slide to their new
// places and the separators follow the tab boundaries. It starts on page 2 without animation.
// All x values are anchored x of elements anchored on the bar's left edge, taken as the
// distance from that edge to the element's centre.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "framework/widget/PageView.h"

#include <vector>

namespace Game {

class MainPageCtrl : public Engine::Component {
    QV_COMPONENT(MainPageCtrl, Engine::Component, "Game.MainPageCtrl")
    QV_FIELDS(imgHighLight, imgColumns, btCtrls, pageView, switchTime)

public:
    static constexpr int StartPageIndex = 2;

    class SwitchTargetInfo {
    public:
        float targetX = 0.0f;
        float startX = 0.0f;
    };

    Engine::Ref<Engine::Image> imgHighLight;
    // Element i - 1 sits between tab i - 1 and tab i.
    std::vector<Engine::Ref<Engine::Image>> imgColumns;
    // One per page, left to right; each carries an animator with the bool "IsOver".
    std::vector<Engine::Ref<Engine::GameObject>> btCtrls;
    Engine::Ref<PageView> pageView;
    // Seconds of a full highlight move.
    float switchTime = 0.5f;
    int pageIndex = -1;

    void SwitchToPage(int index);
    // The page, its tab and the highlight in place at once, with no move to watch.
    void ShowPageAtOnce(int index);
    // The page whose object is that child of the pager's content; page 0 when it is none.
    void SwitchToPage(const Engine::Transform* pageTrans);

    bool isSwitching() const { return _onSwitching; }
    float selectWidth() const { return _selectWidth; }
    float normalWidth() const { return _normalWidth; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void _switchToPage(int index, bool skipAnima);
    void _caculateTargetPosition();
    bool _updatePosition(float deltaTime);
    void _onPageChanged(int index);

    std::vector<SwitchTargetInfo> _btTargetPositions;
    float _selectTargetX = 0.0f;
    float _selectStartX = 0.0f;
    float _selectMoveTime = 0.0f;
    float _selectTimeTick = 0.0f;
    float _selectWidth = 0.0f;
    float _normalWidth = 0.0f;
    bool _onSwitching = false;
    Engine::Ref<PageView> _listenedPager;
    Engine::Event<int>::Id _pageChangedId{};
};

} // namespace Game
