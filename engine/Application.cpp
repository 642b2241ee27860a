/*
 * Keeps the host's state in one process-wide AppState behind static accessors. Quitting, opening
 * an address and vibrating are only recorded here, for the host to read and act on. The device id
 * is loaded on first request, and loaded settings also feed a few of the plain fields. Nothing
 * here locks, so calls from several threads need their own ordering.
 */
#include "engine/Application.h"

#include "engine/Log.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace Engine {

namespace {
struct AppState {
    std::string persistentDataPath = "save";
    std::string streamingAssetsPath = "assets/StreamingAssets";
    std::string version = "1.0.0";
    std::string productName = "qvsquad";
    std::string systemLanguage = "English";
    // Empty means not loaded yet; deviceUniqueIdentifier fills it.
    std::string deviceId;
    bool debugBuild = QV_DEBUG_BUILD != 0;
    bool quitRequested = false;
    bool quitting = false;
    int exitCode = 0;
    std::vector<std::string> fatalErrors;
    std::vector<std::string> urls;
    int vibrations = 0;
    Json settings = Json::object();
};
AppState& S()
{
    // Made on first use and never deleted, so it can be used from other static constructors and
    // destructors whatever their order.
    static AppState* state = new AppState();
    return *state;
}
} // namespace

const std::string& Application::persistentDataPath() { return S().persistentDataPath; }
void Application::SetPersistentDataPath(std::string path)
{
    S().persistentDataPath = std::move(path);
    // The id belongs to the data folder, so a new path drops the cached one and the next request
    // looks in the new folder.
    S().deviceId.clear();
}
const std::string& Application::streamingAssetsPath() { return S().streamingAssetsPath; }
void Application::SetStreamingAssetsPath(std::string path) { S().streamingAssetsPath = std::move(path); }
const std::string& Application::version() { return S().version; }
void Application::SetVersion(std::string version) { S().version = std::move(version); }
const std::string& Application::productName() { return S().productName; }
const std::string& Application::systemLanguage() { return S().systemLanguage; }
void Application::SetSystemLanguage(std::string language) { S().systemLanguage = std::move(language); }

namespace {

// Read from the data folder, or made once and kept there.
std::string LoadOrCreateDeviceId(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::string id;
    // A first line that is not 32 characters long counts as no id, and the file is then
    // overwritten.
    if (in && std::getline(in, id) && id.size() == 32) {
        return id;
    }
    std::random_device rd;
    std::ostringstream text;
    // Four draws of eight hex digits make the 32 characters checked above. The zero padding keeps
    // the length fixed: 0x2a becomes 0000002a.
    for (int i = 0; i < 4; ++i) {
        char buf[9];
        std::snprintf(buf, sizeof(buf), "%08x", rd());
        text << buf;
    }
    id = text.str();
    // With an error code a failed folder creation does not throw. If the file cannot be written,
    // the id is still returned, but it lasts only as long as the cached copy.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::trunc);
    out << id << '\n';
    return id;
}

} // namespace

const std::string& Application::deviceUniqueIdentifier()
{
    AppState& s = S();
    if (s.deviceId.empty()) {
        s.deviceId = LoadOrCreateDeviceId(std::filesystem::path(s.persistentDataPath) / "device_id");
    }
    return s.deviceId;
}

bool Application::isDebugBuild() { return S().debugBuild; }
void Application::SetDebugBuild(bool debug) { S().debugBuild = debug; }

void Application::Quit(int exitCode)
{
    AppState& s = S();
    // The first request sets the code and later ones replace it only with a non-zero one: Quit(0),
    // Quit(1), Quit(0) ends with 1, so an error is not hidden by a normal quit.
    if (!s.quitRequested) {
        s.exitCode = exitCode;
    } else if (exitCode != 0) {
        s.exitCode = exitCode;
    }
    s.quitRequested = true;
}
void Application::QuitOnFatalError(std::string_view error)
{
    S().fatalErrors.emplace_back(error);
    Quit(1);
}
bool Application::quitRequested() { return S().quitRequested; }
const std::vector<std::string>& Application::fatalErrors() { return S().fatalErrors; }
int Application::exitCode() { return S().exitCode; }
bool Application::isQuitting() { return S().quitting; }
void Application::SetQuitting(bool quitting) { S().quitting = quitting; }

void Application::OpenURL(std::string_view url)
{
    S().urls.emplace_back(url);
    Debug::Log("OpenURL " + std::string(url));
}
const std::vector<std::string>& Application::openedUrls() { return S().urls; }

void Application::Vibrate()
{
    ++S().vibrations;
    Debug::Log("Vibrate");
}
int Application::vibrationCount() { return S().vibrations; }

namespace {
uint64_t g_settingsRevision = 1; // outside AppState: a reset is a change too
} // namespace

const Json& Application::settings() { return S().settings; }
uint64_t Application::settingsRevision() { return g_settingsRevision; }

Json Application::Setting(std::string_view key)
{
    const Json& all = S().settings;
    const auto it = all.find(std::string(key));
    // Handed out as a copy, so later setting changes do not reach it, unlike the reference from
    // settings().
    return it == all.end() ? Json() : *it;
}

void Application::SetSetting(std::string_view key, Json value)
{
    S().settings[std::string(key)] = std::move(value);
    ++g_settingsRevision;
}

void Application::LoadSettings(const Json& settings)
{
    if (!settings.is_object()) {
        return;
    }
    AppState& s = S();
    for (const auto& [key, value] : settings.items()) {
        // Merged key by key: a later load overrides the keys it names and leaves the others.
        s.settings[key] = value;
    }
    ++g_settingsRevision;
    // These keys also update their own fields, which SetSetting does not do. A value that is not a
    // string leaves the field as it was.
    if (const auto v = Setting("version"); v.is_string()) {
        s.version = v.get<std::string>();
    }
    if (const auto v = Setting("productName"); v.is_string()) {
        s.productName = v.get<std::string>();
    }
    if (const auto v = Setting("systemLanguage"); v.is_string()) {
        s.systemLanguage = v.get<std::string>();
    }
}

void Application::Reset()
{
    AppState& s = S();
    // Paths, recorded calls and the cached device id all go back to their defaults. References
    // handed out earlier stay valid and show the new values.
    s = AppState{};
    // Counts on rather than restarting, so a reader that cached revision 5 cannot meet 5 again
    // with other settings.
    ++g_settingsRevision;
}

} // namespace Engine
