#pragma once
// The persistent "QvGlobal" component: drives the framework each frame, relays application
// pause and quit, and carries the debug keys and the frame-rate overlay.
#include "engine/Component.h"
#include "engine/Gui.h"

namespace QV {

class QvView : public Engine::Component {
    QV_COMPONENT(QvView, Engine::Component, "QV.QvView")

public:
    static QvView* Create();

    void Awake() override;
    void Update() override;
    void OnGUI() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    bool isPause() const { return _isPause; }
    bool showDebug() const { return _showDebug; }
    float deltaTime() const { return _deltaTime; }

private:
    bool _isPause = false;
    bool _showDebug = false;
    float _deltaTime = 0.0f;
    Engine::GUIStyle _style;
    Engine::Rect _rect;
};

} // namespace QV
