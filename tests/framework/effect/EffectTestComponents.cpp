/*
 * Registers the test components EffectOwner and ProbeBomb as engine types.
 */
#include "EffectTestComponents.h"

namespace EffectTests {

QV_REGISTER_TYPE(EffectOwner)
QV_REGISTER_TYPE(ProbeBomb)

} // namespace EffectTests
