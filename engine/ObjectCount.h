#pragma once
// How many objects the engine has made, so that a measurement can tell the frames that built
// something apart from those that only reused what they had.
#include <cstdint>

namespace Engine {

// Objects made by Instantiate or GameObject::Create so far.
uint64_t ObjectsMade();

} // namespace Engine
