/*
 * Turns a page index into a normalized scroll position and eases the scroll rect there.
 * RecaculatePage fills _posList; PageTo or the end of a drag takes an entry as _targethorizontal
 * and restarts the timer, and Update moves until it sets _stopMove. Own drags and those handed
 * over share _beginDrag and _endDrag, and _isDrag holds the easing off meanwhile.
 */
#include "framework/widget/PageView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>

QV_REGISTER_TYPE(PageView)

void PageView::Awake() { RecaculatePage(_childWidth); }

// Awake runs this once, so a later change of page count or widths needs another call.
void PageView::RecaculatePage(float childWidth)
{
    _rect.Reset(gameObject()->GetComponent<Engine::ScrollRect>());
    _posList.clear();
    Engine::ScrollRect* rect = _rect.get();
    const Engine::RectTransform* content = rect ? rect->content.get() : nullptr;
    const auto* view = dynamic_cast<const Engine::RectTransform*>(transform());
    const float contentWidth = content ? content->rect().width : 0.0f;
    const float viewWidth = view ? view->rect().width : 0.0f;
    if (childWidth == 0.0f) {
        childWidth = viewWidth;
    }
    _childWidth = childWidth;
    const int pages = content ? content->childCount() : 0;
    const float travel = contentWidth - viewWidth;
    // The ends are pinned to 0 and 1. Five pages of 500 in a 2500 wide content and a 500 wide view
    // give a travel of 2000, so the inner pages sit at 0.25, 0.5 and 0.75.
    _posList.push_back(0.0f);
    for (int i = 1; i <= pages - 2; ++i) {
        // Content no wider than the view cannot scroll: every inner page sits at the start.
        _posList.push_back(travel > 0.0f ? childWidth * static_cast<float>(i) / travel : 0.0f);
    }
    _posList.push_back(1.0f);
}

void PageView::Update()
{
    Engine::ScrollRect* rect = _rect.get();
    if (_isDrag || _stopMove || rect == nullptr) {
        return;
    }
    _startTime += Engine::Time::deltaTime();
    const float t = _startTime * smooting;
    const float current = rect->horizontalNormalizedPosition();
    // The growing fraction applies to the distance still left, and at t = 1 the view lands exactly
    // on the target. With smooting 4 that takes 0.25 seconds.
    rect->SetHorizontalNormalizedPosition(current + (_targethorizontal - current) * std::min(t, 1.0f));
    if (t >= 1.0f) {
        _stopMove = true;
    }
}

void PageView::PageTo(int index, bool skipAnima)
{
    if (index < 0 || index >= static_cast<int>(_posList.size())) {
        Engine::Debug::LogWarning("页码不存在");
        return;
    }
    _targethorizontal = _posList[static_cast<size_t>(index)];
    if (skipAnima) {
        if (Engine::ScrollRect* rect = _rect.get()) {
            rect->SetHorizontalNormalizedPosition(_targethorizontal);
        }
    }
    _stopMove = false;
    _startTime = 0.0f;
    SetPageIndex(index);
}

void PageView::SetPageIndex(int index)
{
    if (index == currentPageIndex) {
        return;
    }
    currentPageIndex = index;
    OnPageChanged.Invoke(index);
}

void PageView::_beginDrag()
{
    OnPageBeginDrag.Invoke();
    _isDrag = true;
    const Engine::ScrollRect* rect = _rect.get();
    _startDragHorizontal = rect ? rect->horizontalNormalizedPosition() : 0.0f;
}

void PageView::_endDrag()
{
    OnPageEndDrag.Invoke();
    const Engine::ScrollRect* rect = _rect.get();
    float p = rect ? rect->horizontalNormalizedPosition() : 0.0f;
    // Start 0.25, release 0.35 and sensitivity 0.5 give 0.4, which is nearer to 0.5 than to 0.25;
    // without the extra travel the page at 0.25 would win.
    p = std::clamp(p + (p - _startDragHorizontal) * sensitivity, 0.0f, 1.0f);
    size_t page = 0;
    for (size_t i = 1; i < _posList.size(); ++i) {
        // Strictly nearer: among equal distances the lower page stays.
        if (std::fabs(_posList[i] - p) < std::fabs(_posList[page] - p)) {
            page = i;
        }
    }
    SetPageIndex(static_cast<int>(page));
    _isDrag = false;
    _targethorizontal = _posList.empty() ? 0.0f : _posList[page];
    _stopMove = false;
    _startTime = 0.0f;
}

void PageView::OnBeginDrag(Engine::PointerEventData&) { _beginDrag(); }

void PageView::OnEndDrag(Engine::PointerEventData&) { _endDrag(); }

void PageView::OnOuterBeginDrag(Engine::PointerEventData& e)
{
    // Unlike OnBeginDrag, the handed-over drag must be passed to the scroll rect here.
    if (Engine::ScrollRect* rect = _rect.get()) {
        rect->OnBeginDrag(e);
    }
    _beginDrag();
}

void PageView::OnOuterDrag(Engine::PointerEventData& e)
{
    if (Engine::ScrollRect* rect = _rect.get()) {
        rect->OnDrag(e);
    }
}

void PageView::OnOuterEndDrag(Engine::PointerEventData& e)
{
    if (Engine::ScrollRect* rect = _rect.get()) {
        rect->OnEndDrag(e);
    }
    _endDrag();
}
