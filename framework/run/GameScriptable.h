#pragma once
// Base of the game's data assets: remembers the scene object it was initialised for.
#include "engine/GameObject.h"
#include "engine/Resources.h"

class GameScriptable : public Engine::DataAsset {
    QV_DATA_ASSET(GameScriptable, Engine::DataAsset, "GameScriptable")

public:
    virtual void Initialize(Engine::GameObject* gameObject) { _gameObject = gameObject; }
    Engine::GameObject* gameObject() const { return _gameObject.get(); }

private:
    Engine::Ref<Engine::GameObject> _gameObject;
};
