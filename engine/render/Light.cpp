#include "engine/render/Light.h"

namespace Engine {

QV_REGISTER_TYPE(Light)

} // namespace Engine
