#include "engine/physics/Rigidbody.h"

namespace Engine {

QV_REGISTER_TYPE(Rigidbody)

} // namespace Engine
