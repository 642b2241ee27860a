#pragma once
// Application services of the host: paths, version, system language, the per-install device
// id, quit, opening addresses and vibration (recorded), the debug-build flag, and the host's
// settings (assets/ProjectSettings.json, overridden from the command line).
#include "engine/Json.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Application {
public:
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static const std::string& streamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);

    static const std::string& version();
    static void SetVersion(std::string version);
    static const std::string& productName();
    // The device language as the engine's English word ("English", "ChineseSimplified", "Unknown").
    static const std::string& systemLanguage();
    static void SetSystemLanguage(std::string language);

    // Random, made once per install and kept under the persistent-data path.
    static const std::string& deviceUniqueIdentifier();

    static bool isDebugBuild();
    static void SetDebugBuild(bool debug);

    // Asks the host to stop after the current frame.
    static void Quit(int exitCode = 0);
    // Asks the host to stop after the current frame because of an error the game cannot run
    // past: the exit code is 1, and the error is kept for the host to report whatever the log's state.
    static void QuitOnFatalError(std::string_view error);
    static bool quitRequested();
    static int exitCode();
    static const std::vector<std::string>& fatalErrors();
    // Set while the quit notifications run.
    static bool isQuitting();
    static void SetQuitting(bool quitting);

    static void OpenURL(std::string_view url);
    static const std::vector<std::string>& openedUrls();
    static void Vibrate();
    static int vibrationCount();

    // Host settings by key; absent keys give null.
    static const Json& settings();
    static Json Setting(std::string_view key);
    static void SetSetting(std::string_view key, Json value);
    static void LoadSettings(const Json& settings);
    // Moves on whenever the settings change, so readers can cache what they derive from them.
    static uint64_t settingsRevision();

    // Back to a fresh start (tests).
    static void Reset();
};

} // namespace Engine
