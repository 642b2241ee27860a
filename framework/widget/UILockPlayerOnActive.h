#pragma once
// On battle screens: while shown, the squad's stick is frozen (through the squad controller's
// mission switch) and temporary skills do not run out.
#include "engine/Component.h"

class UILockPlayerOnActive : public Engine::Component {
    QV_COMPONENT(UILockPlayerOnActive, Engine::Component, "UILockPlayerOnActive")

public:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void _lock(bool lock);
};
