#pragma once
// A fresh headless engine for one test: the fixtures folder as assets, an empty save folder of
// its own, a simulated clock, a fixed calendar clock and a captured log.
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace TestSupport {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs n frames of 1/60 s.
    void Frames(int n = 1) { Engine::Runtime::RunFrames(n); }
    void Seconds(double s) { Engine::Runtime::RunSeconds(s); }
    const std::filesystem::path& saveDir() const { return _saveDir; }
    // Points the assets folder elsewhere (the demo content, say).
    void UseAssets(const std::filesystem::path& root);

    Engine::LogCapture log;
    std::shared_ptr<Engine::FixedCalendarClock> clock;

private:
    std::filesystem::path _saveDir;
};

std::filesystem::path FixturesPath();
std::filesystem::path DemoAssetsPath();
// Replaces the folder `to` with a copy of the saved game tests/fixtures/saves/<fixture>.
void CopyFixtureSave(const std::string& fixture, const std::filesystem::path& to);

} // namespace TestSupport
