#pragma once
// Gives pooled objects back at the end of the frame instead of at once, so an object handed back
// during the frame stays usable until then and may be fetched again without a round trip.
#include "engine/GameObject.h"
#include "engine/Runtime.h" // SingletonBehaviourGlobal destroys through it
#include "framework/core/SingletonBehaviourGlobal.h"

#include <map>
#include <string>
#include <vector>

namespace Game {

class GamePool : public Utility::SingletonBehaviourGlobal<GamePool> {
    QV_COMPONENT(GamePool, Utility::SingletonBehaviourGlobal<GamePool>, "Game.GamePool")

public:
    static void DelayReturn(Engine::GameObject* obj);
    // An instance waiting to go back under the template's pool name, still active and still
    // recorded as handed out, or else a fresh fetch from Utility::GameObjectPool.
    static Engine::GameObject* Fetch(const Engine::GameObject* prefab);

    void LateUpdate() override;

private:
    // Instance name -> instances waiting, in the order given. Emptied lists keep their storage.
    std::map<std::string, std::vector<Engine::Ref<Engine::GameObject>>, std::less<>> _delayReturnMap;
};

} // namespace Game
