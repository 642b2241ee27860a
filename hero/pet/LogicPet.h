#pragma once
// The entry of a living pet in the squad's pet list.
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "hero/pet/PetData.h"

namespace Game {

class LogicPet {
    QV_TYPE_NAME("Game.LogicPet")

public:
    PetData info;
    Engine::Ref<Engine::GameObject> gameObject;
    QV_JSON(LogicPet, info)

    bool IsPetDead() const { return info.IsPetDead(); }
};

} // namespace Game
