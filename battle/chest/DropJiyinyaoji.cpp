/*
 * Keeps the base touch object's setup and feeds its unlock bar the scaled frame time.
 */
#include "battle/chest/DropJiyinyaoji.h"

#include "engine/Log.h"
#include "engine/Time.h"

namespace Game {

QV_REGISTER_TYPE(DropJiyinyaoji)

void DropJiyinyaoji::Awake()
{
    Engine::Debug::Log("test");
    DropTouchObject::Awake();
}

float DropJiyinyaoji::BarDelta() const { return Engine::Time::deltaTime(); }

} // namespace Game
