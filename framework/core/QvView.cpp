/*
 * Turns the engine's callbacks into calls on QvMain and handles the debug keys on the way. Update
 * reads the keys first and then runs the services, so a changed time scale is already set when
 * they update.
 */
#include "framework/core/QvView.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "framework/core/QvMain.h"

#include <sstream>

namespace QV {

QV_REGISTER_TYPE(QvView)

using Engine::Input;
using Engine::KeyCode;

QvView* QvView::Create()
{
    Engine::GameObject* go = Engine::GameObject::Create("QvGlobal");
    Engine::MarkPersistent(go);
    return go->AddComponent<QvView>();
}

void QvView::Awake()
{
    Engine::Debug::Log("QVGlobal Awake");
    _style.alignment = Engine::TextAnchor::UpperLeft;
    _style.fontSize = 20;
    _style.textColor = Engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    _rect = Engine::Rect{0.0f, 0.0f, 100.0f, 20.0f};
}

void QvView::Update()
{
    if (Input::GetKeyDown(KeyCode::P)) {
        // Changes the time scale alone; the pauseable services are not told, as they are through
        // OnApplicationPause.
        _isPause = !_isPause;
        Engine::Time::SetTimeScale(_isPause ? 0.0f : 1.0f);
    }
    if (Input::GetKeyDown(KeyCode::K)) {
        // K halves and L doubles: from 1, two presses of K give 0.25. While paused the scale stays
        // 0 either way, and resuming with P sets 1, not the earlier scale.
        Engine::Time::SetTimeScale(Engine::Time::timeScale() * 0.5f);
    }
    if (Input::GetKeyDown(KeyCode::L)) {
        Engine::Time::SetTimeScale(Engine::Time::timeScale() * 2.0f);
    }
    // Held, not pressed: the overlay flips every frame the key stays down (the phone's back key).
    if (Input::GetKey(KeyCode::Escape)) {
        _showDebug = !_showDebug;
    }
    if (Input::GetKey(KeyCode::LeftControl) && Input::GetKey(KeyCode::LeftAlt) && Input::GetKeyDown(KeyCode::D)) {
        _showDebug = !_showDebug;
    }
    // Unscaled, so that the overlay shows the real frame rate while time is slowed or stopped:
    // 0.02 seconds reads as 50 fps.
    _deltaTime = Engine::Time::unscaledDeltaTime();
    QvMain::Update();
}

void QvView::OnGUI()
{
    if (!_showDebug) {
        return;
    }
    std::ostringstream text;
    text << "fps: " << (1.0f / _deltaTime);
    Engine::GUI::DrawLabel(_rect, text.str(), _style);
}

void QvView::OnApplicationPause(bool paused) { QvMain::Pause(paused); }
void QvView::OnApplicationQuit() { QvMain::Quit(); }
void QvView::OnDestroy() { Engine::Debug::Log("QVGlobal Destroy"); }

} // namespace QV
