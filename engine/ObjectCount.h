#pragma once
// How many objects the engine has made, so that a measurement can tell the frames that built
// something apart from those that only reused what they had.
#include <cstdint>

namespace Engine {

// Objects made so far: one for each Instantiate (a whole copied hierarchy) and each
// GameObject::Create.
uint64_t ObjectsMade();

} // namespace Engine
