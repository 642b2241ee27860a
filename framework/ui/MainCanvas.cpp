/*
 * Measures the canvas in UI units, gives its graphics text companions, and opens skill hints. The
 * measurement is made once and reused until ResetMeasure. Localization is driven by a dirty flag:
 * LateUpdate clears it and walks the children, so several changes in a frame share one walk, while
 * DoObjectDirtyImmediately refreshes everything at once. RelativeRect supplies rects in the
 * corner-and-size form that hints take as their target.
 */
#include "framework/ui/MainCanvas.h"

#include "engine/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "framework/ui/GameUISprite.h"
#include "framework/ui/GameUIText.h"
#include "framework/ui/HintSkill.h"
#include "framework/ui/HintView.h"
#include "skill/skill/Skill.h"

#include <cstdio>
#include <vector>

namespace Game {

QV_REGISTER_TYPE(MainCanvas)

namespace {
std::string RectText(const Engine::Rect& r)
{
    char buf[128];
    // Output longer than the buffer is cut off, still terminated.
    std::snprintf(buf, sizeof(buf), "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", static_cast<double>(r.x),
        static_cast<double>(r.y), static_cast<double>(r.width), static_cast<double>(r.height));
    return buf;
}
} // namespace

void MainCanvas::_initUI(MainCanvas* canvas)
{
    // A size other than zero means the measurement is done, so a different canvas passed later
    // gets the same figures. A failed attempt leaves zero, and the next call tries again.
    if (_uiTotalSize.x != 0.0f || _uiTotalSize.y != 0.0f) {
        return;
    }
    if (canvas == nullptr) {
        canvas = getInstance();
    }
    const auto* rect = canvas != nullptr ? dynamic_cast<const Engine::RectTransform*>(canvas->transform()) : nullptr;
    if (rect == nullptr) {
        Engine::Debug::LogError("MainCanvas not exist");
        return;
    }
    _uiTotalSize = rect->size();
    // The ratio is UI units per screen pixel and converts the safe area, which comes in pixels. A
    // canvas 1280 wide on a screen 1920 wide gives about 0.667, so a safe area starting at pixel
    // 90 starts at 60 in UI units.
    _uiTotalRatio = Engine::Vector2(_uiTotalSize.x / static_cast<float>(Engine::Screen::width()),
        _uiTotalSize.y / static_cast<float>(Engine::Screen::height()));
    const Engine::Rect safe = Engine::Screen::safeArea();
    _uiSafeArea = Engine::Rect{safe.x * _uiTotalRatio.x, safe.y * _uiTotalRatio.y, safe.width * _uiTotalRatio.x,
        safe.height * _uiTotalRatio.y};
}

Engine::Vector2 MainCanvas::GetUITotalSize(MainCanvas* canvas)
{
    _initUI(canvas);
    return _uiTotalSize;
}

Engine::Rect MainCanvas::GetUISaveArea(MainCanvas* canvas)
{
    _initUI(canvas);
    return _uiSafeArea;
}

void MainCanvas::ResetMeasure()
{
    // Zero is the mark for not measured, so the next size or safe area request measures again.
    _uiTotalSize = Engine::Vector2(0.0f);
    _uiTotalRatio = Engine::Vector2(0.0f);
    _uiSafeArea = Engine::Rect{};
    _objectDirty = true;
}

Engine::GameObject* MainCanvas::GameInstantiate(const Engine::GameObject* source)
{
    // The new object is not localized here; its texts wait for the walk in LateUpdate.
    OnObjectDirty();
    return Engine::Instantiate(source);
}

Engine::GameObject* MainCanvas::GameInstantiate(
    const Engine::GameObject* source, Engine::Transform* parent, bool worldPositionStays)
{
    OnObjectDirty();
    return Engine::Instantiate(source, parent, worldPositionStays);
}

Engine::GameObject* MainCanvas::GameInstantiate(const Engine::GameObject* source, const Engine::Vector3& position,
    const Engine::Quaternion& rotation, Engine::Transform* parent)
{
    OnObjectDirty();
    // A null parent selects the overload without one, and the object is then created outside any
    // given parent.
    return parent != nullptr ? Engine::Instantiate(source, position, rotation, parent)
                             : Engine::Instantiate(source, position, rotation);
}

void MainCanvas::Awake() { _initUI(this); }

void MainCanvas::OnEnable() { OnObjectDirty(); }

void MainCanvas::LateUpdate()
{
    if (!_objectDirty) {
        return;
    }
    // Cleared before the walk, so that a request made during it is kept for the next frame and not
    // lost.
    _objectDirty = false;
    _localize();
}

void MainCanvas::_localize()
{
    // Taken out while in use, so a companion made on the way cannot disturb the walk.
    std::vector<Engine::Graphic*> graphics = std::move(_graphics);
    graphics.clear();
    gameObject()->GetComponentsInChildren(graphics);
    for (Engine::Graphic* g : graphics) {
        // Called for its side effect: a graphic without a companion gets one, and its setup
        // translates the text. Graphics that already have one are not refreshed here.
        Utility::GameUIText::GetGameUIText(g->gameObject());
    }
    // Emptied so that no pointers to graphics outlive the walk, then moved back to reuse the
    // allocated storage.
    graphics.clear();
    _graphics = std::move(graphics);
}

void MainCanvas::DoObjectDirtyImmediately()
{
    MainCanvas* canvas = getInstance();
    if (canvas == nullptr) {
        return;
    }
    std::vector<Engine::Graphic*> graphics;
    canvas->gameObject()->GetComponentsInChildren(graphics);
    for (Engine::Graphic* g : graphics) {
        if (Utility::GameUIText* companion = Utility::GameUIText::GetGameUIText(g->gameObject())) {
            // Existing companions need this explicit call after a language change, since fetching
            // one does not update it.
            companion->OnSwitchLang();
        }
    }
    // Only sprites that already have a companion follow the language; unlike texts, none is
    // attached here.
    std::vector<Utility::GameUISprite*> sprites;
    canvas->gameObject()->GetComponentsInChildren(sprites);
    for (Utility::GameUISprite* s : sprites) {
        s->OnSwitchLang();
    }
}

void MainCanvas::DoHintSkill(const Skill::Skill& skill, const Engine::Rect& target)
{
    MainCanvas* canvas = getInstance();
    if (canvas == nullptr || canvas->hintPrefab.get() == nullptr || canvas->hintSkillPrefab.get() == nullptr) {
        return;
    }
    Engine::GameObject* frame = Engine::Instantiate(canvas->hintPrefab.get(), canvas->transform());
    HintView* hint = frame->GetComponent<HintView>();
    if (hint == nullptr) {
        Engine::Debug::LogError("hintPrefab has no HintView");
        // The frame already exists at this point and would stay on the canvas if it were not
        // destroyed.
        Engine::Destroy(frame);
        return;
    }
    Engine::GameObject* content = Engine::Instantiate(canvas->hintSkillPrefab.get(), hint->transform());
    if (HintSkill* skillHint = content->GetComponent<HintSkill>()) {
        // The content is filled before ShowHint, which measures it to size and place the frame. A
        // star of 0 hides the star line.
        skillHint->Show(skill.skillName(), skill.skillDescription(), 0);
    }
    Engine::Debug::Log("hint pos " + RectText(target));
    hint->ShowHint(content, target);
}

Engine::Rect MainCanvas::ConvertToWorldRect(const Engine::RectTransform* rect)
{
    MainCanvas* canvas = getInstance();
    // Without a canvas the result is an empty rect at the origin, the same as for a null rect.
    return canvas != nullptr ? RelativeRect(canvas->transform(), rect) : Engine::Rect{};
}

Engine::Rect MainCanvas::RelativeRect(const Engine::Transform* root, const Engine::RectTransform* rect)
{
    if (root == nullptr || rect == nullptr) {
        return Engine::Rect{};
    }
    const Engine::RectBounds b = Engine::RectTransformUtility::CalculateRelativeRectTransformBounds(root, rect);
    // Bounds hold a centre and half sizes, while the result holds the lower-left corner and full
    // sizes: centre (100, 50) with extents (30, 10) becomes (70, 40, 60, 20).
    return Engine::Rect{
        b.center.x - b.extents.x, b.center.y - b.extents.y, 2.0f * b.extents.x, 2.0f * b.extents.y};
}

} // namespace Game
