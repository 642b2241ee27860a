#include "engine/TestComponents.h"

#include <gtest/gtest.h>

namespace EngineTests {

std::vector<std::string>& Trace()
{
    static std::vector<std::string> trace;
    return trace;
}

namespace {
// The trace is one test's: a program's tests run in one process.
class TraceReset : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { Trace().clear(); }
};
const bool g_traceReset = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TraceReset());
    return true;
}();
} // namespace

QV_REGISTER_TYPE(Recorder)
QV_REGISTER_METHODS(Recorder, Ping, PingWith)
QV_REGISTER_TYPE(Turret)
QV_REGISTER_TYPE(Mount)

} // namespace EngineTests
