#include "engine/TestComponents.h"

namespace EngineTests {

std::vector<std::string>& Trace()
{
    static std::vector<std::string> trace;
    return trace;
}

QV_REGISTER_TYPE(Recorder)
QV_REGISTER_METHODS(Recorder, Ping, PingWith)
QV_REGISTER_TYPE(Turret)

} // namespace EngineTests
