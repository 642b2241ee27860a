#include "engine/ui/RawImage.h"

namespace Engine {

QV_REGISTER_TYPE(RawImage)

} // namespace Engine
