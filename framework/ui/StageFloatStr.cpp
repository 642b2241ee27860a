/*
 * Creates a message from a template, sizes it to its text and destroys it when its time is up.
 * Show puts the copy under the main canvas and _show fits the text and its background; FixedUpdate
 * then counts the time.
 */
#include "framework/ui/StageFloatStr.h"

#include "account/MgrLang.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/MainCanvas.h"

namespace Game {

QV_REGISTER_TYPE(StageFloatStr)

namespace {
void SetSize(Engine::RectTransform* rect, const Engine::Vector2& size)
{
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, size.y);
}
} // namespace

void StageFloatStr::Show(const std::string& key)
{
    const Engine::GameObject* prefab = Engine::Resources::LoadTemplate(PrefabPath);
    MainCanvas* canvas = MainCanvas::getInstance();
    if (prefab == nullptr || canvas == nullptr) {
        return;
    }
    Engine::GameObject* obj = MainCanvas::GameInstantiate(prefab, canvas->transform());
    if (StageFloatStr* message = obj->GetComponent<StageFloatStr>()) {
        message->_show(key);
    }
}

void StageFloatStr::ShowDesc(const std::string& descKey) { Show(MgrLang::GetDesc(descKey)); }

void StageFloatStr::Awake()
{
    // The template's background size serves as the margin around the text, so it has to be read
    // before _show resizes the background.
    if (const Engine::RectTransform* bg = Utility::GameUI::RectOf(imgTxtBg.get())) {
        _imgTxtBgOriSize = bg->size();
    }
}

void StageFloatStr::_show(const std::string& key)
{
    Engine::Graphic* text = txtStr.get();
    Utility::GameUI::SetText(text, std::nullopt, key);
    Engine::RectTransform* textRect = Utility::GameUI::RectOf(text);
    if (textRect == nullptr) {
        return;
    }
    const Engine::Vector2 textSize(
        Utility::GameUI::GetTextPreferredWidth(text), Utility::GameUI::GetTextPreferredHeight(text));
    SetSize(textRect, textSize);
    if (Engine::RectTransform* bg = Utility::GameUI::RectOf(imgTxtBg.get())) {
        // The text's size is scaled by its own x scale on both axes: a 40 by 20 background and a
        // 200 by 30 text at scale 0.5 give 140 by 35.
        SetSize(bg, _imgTxtBgOriSize + textSize * textRect->localScale().x);
    }
}

void StageFloatStr::FixedUpdate()
{
    // Unscaled time, so a changed time scale doesn't alter the count; with steps of 0.02 s and
    // lastTime 1 the message lasts about 50 steps.
    _timeCount += Engine::Time::fixedUnscaledDeltaTime();
    if (_timeCount >= lastTime) {
        Engine::Destroy(gameObject());
    }
}

} // namespace Game
