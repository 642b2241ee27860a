/*
 * Narrows a template float to a 32-bit int and reports a value that does not fit.
 */
#include "enemy/registry/EnemyInfo.h"

#include "engine/Log.h"
#include "framework/container/Int32.h"

#include <sstream>

int32_t EnemyInfo::TemplateInt(float value, const char* field)
{
    const int32_t clamped = Utility::SaturateToInt32(value);
    // An out-of-range value is only logged; the caller still gets the clamped one.
    if (!Utility::FitsInt32(value)) {
        std::ostringstream text;
        text << "EnemyInfo " << field << " " << value << " is out of the int range, clamped to " << clamped;
        Engine::Debug::LogError(text.str());
    }
    return clamped;
}
