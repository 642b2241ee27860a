#pragma once
// The boot scene's loader. For now it only brings the framework up; the login, the progress bar
// and the main-scene load come with the boot sequence.
#include "engine/Component.h"

class InitLoader : public Engine::Component {
    QV_COMPONENT(InitLoader, Engine::Component, "InitLoader")

public:
    void Start() override;
};
