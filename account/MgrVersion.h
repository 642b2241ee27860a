#pragma once
// The server's accepted versions against the application's own: the game goes on, offers an
// optional update, or demands one (the player can then only update or quit). The server's text
// is "forced_latest[_address]", versions being decimal numbers such as 1.5.
#include "engine/Task.h"
#include "engine/TypeName.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Game {

class MgrVersion {
    QV_TYPE_NAME("Game.MgrVersion")

public:
    // The application's id in the platform's app store, for the store page; when empty, the host
    // setting "version.appId".
    static inline std::string AppID;
    // Host setting: the hosts whose https addresses an update may open; without it only the
    // store page is opened.
    static constexpr const char* UpdateHostsSetting = "version.updateHosts";
    static constexpr const char* AppIdSetting = "version.appId";

    // func (may be empty) hears whether the player may go on; it is not called while an update
    // alert is shown, nor for an empty text.
    static void DoCheckVersion(const std::string& serVersion, std::function<void(bool)> func);
    // Asks the server for its version text, then checks it.
    static Engine::Task<> DoRequestVersion(std::function<void(bool)> func);

    static bool versionChecked() { return _versionChecked; }
    // A decimal number filling the whole text.
    static std::optional<float> ParseVersion(std::string_view text);
    // Only https addresses on the allow-list of hosts.
    static bool IsUpdateAddressAllowed(std::string_view address);
    // Opens the update address when it is allowed, else the application's store page.
    static void OpenUpdate(const std::optional<std::string>& address);

    // A fresh process (tests).
    static void Reset() { _versionChecked = false; }

private:
    // The leading decimal number of the application's version ("1.0.0" reads 1.0); 0 without one.
    static float _appVersion();
    static void _call(const std::function<void(bool)>& func, bool ok);

    static inline bool _versionChecked = false;
};

} // namespace Game
