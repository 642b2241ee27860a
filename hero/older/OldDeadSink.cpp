/*
 * Counts a timer down every step and lowers the transform once it has run out, about 0.24 units
 * over the last 1.2 s before the object is destroyed.
 */
#include "hero/older/OldDeadSink.h"

#include "engine/Runtime.h"
#include "engine/Transform.h"

void OldDeadSink::OnDeadTime(Engine::GameObject* self)
{
    Engine::Destroy(self, 2.0f);
    _deadDownTime = 0.8f;
}

void OldDeadSink::Step(Engine::Transform* self, float step)
{
    _deadDownTime -= step;
    if (_deadDownTime <= 0.0f) {
        self->SetPosition(self->position() - Engine::Vector3(0.0f, 0.2f * step, 0.0f));
    }
}
