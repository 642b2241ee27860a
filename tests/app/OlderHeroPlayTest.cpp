// The older hero components' demo scene played by the host: the axes of an input script move the
// hero, "Fire1" lets its bomb go. The scene saves run snapshots, so it runs on a scratch save folder.
#include "HostProcess.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The hero's mark in a picture: "cx cy" in ground units (cy is -z), or empty.
std::string HeroAt(const std::string& svg)
{
    const size_t mark = svg.find("<title>hero 9</title>");
    const size_t start = mark == std::string::npos ? mark : svg.rfind("<circle cx=\"", mark);
    if (start == std::string::npos) {
        return "";
    }
    const size_t cx = start + 12;
    const size_t cxEnd = svg.find('"', cx);
    const size_t cy = svg.find("cy=\"", cxEnd) + 4;
    return svg.substr(cx, cxEnd - cx) + " " + svg.substr(cy, svg.find('"', cy) - cy);
}

TEST(OlderHeroPlayTest, TheAxesOfAnInputScriptMoveTheHeroAndFire1LetsItsBombGoOnce)
{
    const HostProcess process(std::filesystem::temp_directory_path() / ("qvsquad-older-hero-" + std::to_string(::getpid())));
    const std::filesystem::path before = process.home() / "before.svg";
    const std::filesystem::path after = process.home() / "after.svg";
    const HostProcess::Result run = process.Run(QV_HOST_BINARY,
        {"--scene", "OlderHero", "--seed", "1", "--frames", "240", "--input",
            (TestSupport::DemoAssetsPath() / "Input" / "OlderHero.json").string(), "--picture",
            before.string() + "@5", "--picture", after.string() + "@200"});
    ASSERT_EQ(run.code, 0) << run.log;
    EXPECT_NE(run.log.find("--- click Canvas/BtnStart: pressed ---"), std::string::npos) << run.log;
    // Horizontal 1 for a second at speed 2 goes 2 units against z; vertical 0.5 goes 1 along x.
    EXPECT_EQ(HeroAt(ReadFile(before)), "2.00 -3.00");
    EXPECT_EQ(HeroAt(ReadFile(after)), "3.00 -1.00");
    // Two releases: the bomb has no enemy controller and says so once.
    size_t said = 0;
    for (size_t at = run.log.find("PlayerBomb Hero has no enemy controller"); at != std::string::npos;
         at = run.log.find("PlayerBomb Hero has no enemy controller", at + 1)) {
        ++said;
    }
    EXPECT_EQ(said, 1u) << run.log;
    std::filesystem::remove_all(process.home());
}

} // namespace
