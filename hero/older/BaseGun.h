#pragma once
// The older guns: while shooting, one Shoot every shootInterval seconds of frame time.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class BaseGun : public Engine::Component {
    QV_COMPONENT(BaseGun, Engine::Component, "BaseGun")

public:
    float shootInterval = 0.0f;
    QV_FIELDS(shootInterval)

    void Update() override;

    virtual void Shoot() = 0;
    virtual void StartShoot();
    virtual void StopShoot();
    bool IsShooting() const { return _isShoot; }

private:
    bool _isShoot = false;
    float _shootWaitTime = 0.0f;
};
