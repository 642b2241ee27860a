#pragma once
// The headless host: parses the command line, runs the engine on the assets folder from the
// boot scene until the game quits or the frame limit is reached.
#include "app/InputScript.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace App {

struct HostOptions {
    std::string assets = "assets";
    std::string saveDir = "save";
    std::optional<long> frames;
    std::optional<double> seconds;
    int fps = 60;
    bool realtime = false;
    std::optional<unsigned> seed;
    bool release = false;
    bool help = false;
    // Print the visible user interface after each scene load and at the end of the run.
    bool showUi = false;
    // Buttons to press by object path, each after the frame with that number.
    std::vector<std::pair<long, std::string>> clicks;
    // Pictures of the battle to write, each after the frame with that number (--picture FILE@N).
    std::vector<std::pair<long, std::string>> pictures;
    // Touches and presses by frame (--input FILE).
    std::optional<InputScript> input;
    // The device calendar starts here (Unix seconds) and runs with the simulated clock.
    std::optional<long long> calendarStart;
    // Starts in this scene instead of the settings' boot scene (the demo scenes off the road).
    std::string scene;
    // Called just before and just after every frame with its number; not on the command line
    // (benchmarks watch the run).
    std::function<void(long)> beforeFrame;
    std::function<void(long)> afterFrame;
};

// Returns the options, or an error text for a bad command line.
std::optional<HostOptions> ParseArguments(const std::vector<std::string>& args, std::string& error);
std::string Usage();
// Runs the game; returns the process exit code.
int RunHost(const HostOptions& options);

} // namespace App
