/*
 * Keeps one page number in step between the tab bar and the pager. Tab presses, pager events and
 * outside calls all end in _switchToPage, which stores the page, works out where highlight and
 * tabs must go and turns the pager if needed. Update then feeds frame time to _updatePosition
 * until the slide is over. Awake measures the widths first, since the targets are built from them.
 */
#include "screens/main/MainPageCtrl.h"

#include "engine/Math.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace Game {

QV_REGISTER_TYPE(MainPageCtrl)

namespace {

// Registered by hand: the name is overloaded, and the tabs call the index form.
const bool kSwitchToPageRegistered = [] {
    auto& info = const_cast<Engine::TypeInfo&>(MainPageCtrl::StaticType());
    info.methods["SwitchToPage"] = &Engine::Detail::InvokeMethod<MainPageCtrl,
        static_cast<void (MainPageCtrl::*)(int)>(&MainPageCtrl::SwitchToPage)>;
    return true;
}();

Engine::RectTransform* RectOf(const Engine::Component* c)
{
    return c != nullptr ? dynamic_cast<Engine::RectTransform*>(c->transform()) : nullptr;
}
Engine::RectTransform* RectOf(const Engine::GameObject* obj)
{
    return obj != nullptr ? dynamic_cast<Engine::RectTransform*>(obj->transform()) : nullptr;
}

float XOf(const Engine::RectTransform* rect) { return rect != nullptr ? rect->anchoredPosition().x : 0.0f; }

void SetX(Engine::RectTransform* rect, float x)
{
    if (rect != nullptr) {
        const Engine::Vector2 p = rect->anchoredPosition();
        rect->SetAnchoredPosition({x, p.y});
    }
}

Engine::Animator* AnimatorOf(const Engine::GameObject* tab)
{
    return tab != nullptr ? tab->GetComponent<Engine::Animator>() : nullptr;
}

} // namespace

void MainPageCtrl::Awake()
{
    _btTargetPositions.assign(btCtrls.size(), SwitchTargetInfo());
    const Engine::RectTransform* highLight = RectOf(imgHighLight.get());
    const Engine::RectTransform* bar = RectOf(this);
    _selectWidth = highLight != nullptr ? highLight->rect().width : 0.0f;
    const float barWidth = bar != nullptr ? bar->rect().width : 0.0f;
    const size_t others = btCtrls.size() > 1 ? btCtrls.size() - 1 : 1;
    // The other tabs share what the wide one leaves: a bar of 1000 with a highlight of 280 and
    // five tabs gives 720 / 4 = 180 each.
    _normalWidth = (barWidth - _selectWidth) / static_cast<float>(others);
    if (PageView* pager = pageView.get()) {
        // Remembers the pager subscribed to, so OnDestroy removes the id from that one even if
        // pageView points elsewhere by then.
        _listenedPager.Reset(pager);
        _pageChangedId = pager->OnPageChanged.Add([self = Engine::Ref<MainPageCtrl>(this)](int index) {
            if (MainPageCtrl* ctrl = self.get()) {
                ctrl->_onPageChanged(index);
            }
        });
    }
    // No page matches -1, so _switchToPage does not take the start page for the current one and
    // drop it.
    pageIndex = -1;
    ShowPageAtOnce(StartPageIndex);
}

void MainPageCtrl::OnDestroy()
{
    if (PageView* pager = _listenedPager.get()) {
        pager->OnPageChanged.Remove(_pageChangedId);
    }
}

void MainPageCtrl::OnEnable()
{
    _caculateTargetPosition();
    for (size_t i = 0; i < btCtrls.size(); ++i) {
        Engine::Animator* anima = AnimatorOf(btCtrls[i].get());
        const Engine::AnimatorController* controller = anima != nullptr ? anima->runtimeAnimatorController() : nullptr;
        if (controller == nullptr) {
            continue;
        }
        const char* state = static_cast<int>(i) == pageIndex ? "PageSelectOver" : "PageSelectNormal";
        const Engine::AnimationClip* clip = controller->FindClip(state);
        if (clip != nullptr && clip->length > 0.0f) {
            anima->StopPlayback();
            // Starting at the clip's full length gives the tab its end pose, and the zero-length
            // Update applies it now, so the change is not replayed.
            anima->PlayInFixedTime(state, 0, clip->length);
            anima->Update(0.0f);
        }
    }
}

void MainPageCtrl::Update()
{
    if (_onSwitching && _updatePosition(Engine::Time::deltaTime())) {
        _onSwitching = false;
    }
}

void MainPageCtrl::SwitchToPage(int index) { _switchToPage(index, false); }

void MainPageCtrl::ShowPageAtOnce(int index)
{
    _switchToPage(index, true);
    // A move lasts at most switchTime (given 0.001 or more), so this one step ends it. It also
    // finishes a slide still running to the same page, for which _switchToPage returns early.
    if (_updatePosition(switchTime)) {
        _onSwitching = false;
    }
}

void MainPageCtrl::SwitchToPage(const Engine::Transform* pageTrans)
{
    const Engine::ScrollRect* scroll = pageView.get() != nullptr ? pageView->gameObject()->GetComponent<Engine::ScrollRect>() : nullptr;
    const Engine::RectTransform* content = scroll != nullptr ? scroll->content.get() : nullptr;
    int index = 0;
    if (content != nullptr && pageTrans != nullptr) {
        for (int i = 0; i < content->childCount(); ++i) {
            if (content->GetChild(i) == pageTrans) {
                index = i;
                break;
            }
        }
    }
    _switchToPage(index, false);
}

void MainPageCtrl::_onPageChanged(int index)
{
    if (index != pageIndex) {
        _switchToPage(index, false);
    }
}

void MainPageCtrl::_switchToPage(int index, bool skipAnima)
{
    if (index == pageIndex) {
        return;
    }
    // Set before PageTo, so a page event raised for this index finds it current and starts no
    // second slide.
    pageIndex = index;
    _caculateTargetPosition();
    _onSwitching = true;
    PageView* pager = pageView.get();
    if (pager != nullptr && pager->currentPageIndex != index) {
        pager->PageTo(index, skipAnima);
    }
}

void MainPageCtrl::_caculateTargetPosition()
{
    _selectTargetX = _selectWidth * 0.5f + _normalWidth * static_cast<float>(pageIndex);
    _selectStartX = XOf(RectOf(imgHighLight.get()));
    // With widths 280 and 180, going from page 1 to 2 moves the highlight from 320 to 500: d is
    // 180, under half of 680, so with a switchTime of 0.5 it takes 180 * 0.5 / 680 * 2, about 0.26
    // s.
    const float d = std::fabs(_selectTargetX - _selectStartX);
    _selectMoveTime = switchTime;
    if (d < (_selectTargetX + _normalWidth) * 0.5f) {
        // A short move takes its share of the full time.
        _selectMoveTime = d * switchTime / (_selectTargetX + _normalWidth) * 2.0f;
    }
    // The time is a divisor in _updatePosition; a highlight already in place would give 0 / 0
    // there.
    if (_selectMoveTime == 0.0f) {
        _selectMoveTime = 0.001f;
    }
    _selectTimeTick = 0.0f;
    // s runs along the tabs' left edges: with page 2 selected, the five centres come to 90, 270,
    // 500, 730 and 910.
    float s = 0.0f;
    for (size_t i = 0; i < btCtrls.size(); ++i) {
        const bool selected = static_cast<int>(i) == pageIndex;
        const float w = selected ? _selectWidth : _normalWidth;
        _btTargetPositions[i].targetX = s + w * 0.5f;
        _btTargetPositions[i].startX = XOf(RectOf(btCtrls[i].get()));
        if (Engine::Animator* anima = AnimatorOf(btCtrls[i].get())) {
            anima->SetBool("IsOver", selected);
        }
        s += w;
    }
}

bool MainPageCtrl::_updatePosition(float deltaTime)
{
    _selectTimeTick = std::min(_selectTimeTick + deltaTime, _selectMoveTime);
    // The highlight eases out on the square of the time left: at half time it has covered 1 - 0.25
    // = 0.75 of its way, the evenly moving tabs 0.5.
    const float r = (_selectMoveTime - _selectTimeTick) / _selectMoveTime;
    SetX(RectOf(imgHighLight.get()), Engine::Math::Lerp(_selectStartX, _selectTargetX, 1.0f - r * r));
    const float t = _selectTimeTick / _selectMoveTime;
    for (size_t i = 0; i < btCtrls.size(); ++i) {
        Engine::RectTransform* tab = RectOf(btCtrls[i].get());
        const float x = Engine::Math::Lerp(_btTargetPositions[i].startX, _btTargetPositions[i].targetX, t);
        SetX(tab, x);
        if (i == 0 || i - 1 >= imgColumns.size()) {
            continue;
        }
        // Tab i - 1 has already moved in this loop, so both centres belong to the same step. b
        // splits the gap by tab widths: centres 270 and 500 with the right one selected give 270 +
        // 230 * 180 / 460 = 360, the shared edge.
        const float a = XOf(RectOf(btCtrls[i - 1].get()));
        float b = 0.5f;
        if (static_cast<int>(i) == pageIndex) {
            b = _normalWidth / (_normalWidth + _selectWidth);
        } else if (static_cast<int>(i) - 1 == pageIndex) {
            b = _selectWidth / (_selectWidth + _normalWidth);
        }
        SetX(RectOf(imgColumns[i - 1].get()), a + (x - a) * b);
    }
    return _selectTimeTick >= _selectMoveTime;
}

} // namespace Game
