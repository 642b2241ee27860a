#pragma once
// The row of per-hero MP widgets, one per active hero, on a panel that slides open and shut.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <vector>

class MpInfo : public Engine::Component {
    QV_COMPONENT(MpInfo, Engine::Component, "MpInfo")

public:
    bool isSpreadOnAwake = false;
    Engine::Ref<Engine::GameObject> playerMpPrefab;
    float playerMpDistance = 200.0f;
    Engine::Ref<Engine::RectTransform> pView;
    Engine::Ref<Engine::CanvasGroup> btOpen;
    Engine::Ref<Engine::CanvasGroup> btClose;
    QV_FIELDS(isSpreadOnAwake, playerMpPrefab, playerMpDistance, pView, btOpen, btClose)

    void Start() override;
    void Update() override;

    // Bound to the open and close buttons; each does nothing when already in that state.
    void DoOpen();
    void DoClose();

    bool isSpread() const { return _isSpread; }
    bool isMoving() const { return _isMoving; }
    float xTotalLen() const { return _xTotalLen; }
    // Indexed by hero id - 1.
    const std::vector<Engine::Ref<Engine::GameObject>>& playerMps() const { return _playerMps; }

private:
    void _rebuild(int activeAmount);
    static void _setButton(Engine::CanvasGroup* group, bool shown);

    bool _isSpread = false;
    std::vector<Engine::Ref<Engine::GameObject>> _playerMps;
    std::vector<Engine::Ref<Engine::GameObject>> _next;
    int _activeAmount = 0;
    bool _isMoving = false;
    float _xTotalLen = 0.0f;
};
