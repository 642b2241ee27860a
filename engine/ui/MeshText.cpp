#include "engine/ui/MeshText.h"

namespace Engine {

QV_REGISTER_TYPE(MeshText)

} // namespace Engine
