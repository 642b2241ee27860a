/*
 * Runs the stress overlay: Update handles the key and refreshes the text, while FixedUpdate spawns
 * copies and counts them. A delayed callback for each copy lowers the count again and ends the
 * copy. The shown flag gates both the text and the spawning, and _setShow keeps it in step with
 * the canvas group.
 */
#include "framework/debug/GameEffectDebug.h"

#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "framework/config/TextFormat.h"
#include "framework/runtime/GameUnscaledCallback.h"

namespace Game {

QV_REGISTER_TYPE(GameEffectDebug)
QV_REGISTER_METHODS(GameEffectDebug, ChangeTestEffectCreateAmount)

namespace {
constexpr float kDescInterval = 0.3f;
}

void GameEffectDebug::Awake()
{
    _canvasGrp.Reset(gameObject()->GetComponent<Engine::CanvasGroup>());
    _setShow(false);
}

void GameEffectDebug::_setShow(bool show)
{
    _isShow = show;
    // Hiding goes through the group and leaves the object active, so Update keeps running and can
    // see the key that shows it again.
    if (Engine::CanvasGroup* group = _canvasGrp.get()) {
        group->alpha = show ? 1.0f : 0.0f;
        group->interactable = show;
        group->blocksRaycasts = show;
    }
}

void GameEffectDebug::Update()
{
    // The toggle lands on the frame after the key went down.
    if (_toggleNext) {
        _toggleNext = false;
        _setShow(!_isShow);
    }
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) {
        _toggleNext = true;
    }
    if (!_isShow) {
        return;
    }
    _descTick += Engine::Time::deltaTime();
    if (_descTick < kDescInterval) {
        return;
    }
    _descTick = 0.0f;
    if (Engine::Text* text = textDesc.get()) {
        const float dt = Engine::Time::unscaledDeltaTime();
        // A frame time of 0.02 reads as 50; a zero frame time reads as 0 instead of dividing by
        // zero.
        text->text = Utility::TextFormat::Format("同时创建:{0}\n活跃数量:{1}\nFPS:{2}",
            {testEffectCreateAmount, _activeEffectAmount, dt > 0.0f ? 1.0f / dt : 0.0f});
    }
}

void GameEffectDebug::FixedUpdate()
{
    const Engine::GameObject* tmpl = testEffect.get();
    // Hiding the overlay only stops new copies; those already made run out their timers and still
    // lower the count.
    if (!_isShow || tmpl == nullptr) {
        return;
    }
    // A callback may come after this component is gone; the handle then reads null and the count
    // is skipped.
    const Engine::Ref<GameEffectDebug> self(this);
    for (int i = 0; i < testEffectCreateAmount; ++i) {
        Engine::GameObject* go = Engine::Instantiate(tmpl);
        if (go == nullptr) {
            continue;
        }
        ++_activeEffectAmount;
        Utility::GameUnscaledCallback::DelayCallback(go, testEffectPlayTime, [self, go](bool destroyed) {
            if (GameEffectDebug* owner = self.get()) {
                --owner->_activeEffectAmount;
            }
            if (!destroyed) {
                Engine::Destroy(go);
            }
        });
    }
}

} // namespace Game
