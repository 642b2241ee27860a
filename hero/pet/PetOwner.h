#pragma once
// A pet's owner hero, read only while the hero's object exists: the hero's logic goes with that
// object, so every part of a pet reads its owner through this handle and never keeps a bare one.
#include "engine/GameObject.h"

namespace Game {

class LogicPlayer;

class PetOwner {
public:
    PetOwner() = default;
    explicit PetOwner(LogicPlayer* player) : _player(player), _object(ObjectOf(player)) {}

    // The owner, or nothing once its hero object is gone (or there never was one).
    LogicPlayer* Get() const { return _object ? _player : nullptr; }
    Engine::GameObject* Object() const { return _object.get(); }
    // An owner was bound and its hero object has gone since.
    bool IsGone() const { return _player != nullptr && !_object; }

    // The hero object the owner's logic lives on.
    static Engine::Ref<Engine::GameObject> ObjectOf(const LogicPlayer* player);

private:
    LogicPlayer* _player = nullptr;
    Engine::Ref<Engine::GameObject> _object;
};

} // namespace Game
