#include "battle/mission/MissionSpawnShower.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace Game {

QV_REGISTER_TYPE(MissionSpawnShower)

void MissionSpawnShower::OnSpawn()
{
    const Engine::GameObject* source = shower.get();
    if (source == nullptr) {
        return;
    }
    Engine::GameObject* made = Engine::Instantiate(source, transform()->position(), transform()->rotation());
    MissionShowerTrigger* trigger = made->AddComponent<MissionShowerTrigger>();
    trigger->triggerConfig = triggers;
    // The entries come after its creation step: they are bound to no room.
    trigger->Init();
}

} // namespace Game
