#pragma once
// Starts loading the crowd animation textures as soon as the boot scene creates it.
#include "engine/Component.h"

class LoadBundle : public Engine::Component {
    QV_COMPONENT(LoadBundle, Engine::Component, "LoadBundle")

public:
    void Awake() override;
};
