#pragma once
// The host program run as a process of its own, in a folder of its own, on the demo content: what a
// player's headless run prints, for tests that play the game through.
#include "engine/Json.h"

#include <filesystem>
#include <string>
#include <vector>

class HostProcess {
public:
    struct Result {
        int code = -1;
        std::string log;
    };

    // home is made empty; the run's save folder is home/save.
    explicit HostProcess(std::filesystem::path home);

    // Starts from a save folder of tests/fixtures/saves.
    void UseSave(const std::string& fixture) const;
    // Plays another content folder than the demo's.
    void UseAssets(std::filesystem::path assets) { _assets = std::move(assets); }
    // Standard output only; the save folder is named relatively, so that two homes give the same log.
    Result Run(const std::string& host, const std::vector<std::string>& args) const;

    const std::filesystem::path& home() const { return _home; }
    std::filesystem::path save() const { return _home / "save"; }

    // The new player's road as ./play.sh plays it with no arguments (its seed, calendar, length
    // and chained input scripts), for a fresh save folder.
    static std::vector<std::string> NewPlayerRoad(unsigned seed = 1);
    // The input scripts of the road, in the order they play.
    static std::vector<std::string> NewPlayerRoadScripts();

    // The record of the last "SaveData ... <key> json {...}" line of a log; null when none.
    static Engine::Json LastSaved(const std::string& log, const std::string& key);
    // The first line where two logs part, for failure messages.
    static std::string FirstDifference(const std::string& a, const std::string& b);

private:
    std::filesystem::path _home;
    std::filesystem::path _assets;
};
