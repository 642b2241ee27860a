#pragma once
// A horizontal scroll view that snaps to pages: a release picks the page nearest to where the
// drag (extrapolated by `sensitivity`) let go, and the view eases there on scaled time.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/ScrollRect.h"

#include <vector>

class PageView : public Engine::Component, public Engine::IBeginDragHandler, public Engine::IEndDragHandler {
    QV_COMPONENT(PageView, Engine::Component, "PageView")

public:
    int currentPageIndex = -1;
    // Snap speed: a snap lasts 1 / smooting seconds.
    float smooting = 4.0f;
    // How much of the drag's own travel is added at release.
    float sensitivity = 0.0f;
    QV_FIELDS(currentPageIndex, smooting, sensitivity)

    Engine::Event<int> OnPageChanged;
    Engine::Event<> OnPageBeginDrag;
    Engine::Event<> OnPageEndDrag;

    // Width of one page; 0 takes the view's own width.
    void RecaculatePage(float childWidth);
    void PageTo(int index, bool skipAnima);
    void SetPageIndex(int index);

    // Drags handed over by a scroll view inside a page.
    void OnOuterBeginDrag(Engine::PointerEventData& e);
    void OnOuterDrag(Engine::PointerEventData& e);
    void OnOuterEndDrag(Engine::PointerEventData& e);

    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;

    const std::vector<float>& pagePositions() const { return _posList; }
    bool isSnapping() const { return !_stopMove; }

    void Awake() override;
    void Update() override;

private:
    void _beginDrag();
    void _endDrag();

    Engine::Ref<Engine::ScrollRect> _rect;
    float _targethorizontal = 0.0f;
    bool _isDrag = false;
    std::vector<float> _posList;
    bool _stopMove = true;
    float _startTime = 0.0f;
    float _startDragHorizontal = 0.0f;
    float _childWidth = 0.0f;
};
