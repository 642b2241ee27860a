/*
 * Asks the server which client versions it accepts and decides whether the player may go on, may
 * update or must update. The answer's version text holds the forced version, the latest version
 * and an optional update address, joined by underscores. A shared flag remembers a passed check,
 * so later checks succeed without asking again. An update opens the given address only when it is
 * https on a listed host, and the store page otherwise.
 */
#include "account/MgrVersion.h"

#include "account/MgrLang.h"
#include "account/MgrServerConnect.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "framework/config/GameWebUtil.h"
#include "framework/core/QvMain.h"
#include "framework/ui/StageAlert.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

namespace Game {

namespace {

// At most maxParts parts: the last one keeps the rest of the text, separators included.
std::vector<std::string> Split(const std::string& text, char separator, size_t maxParts)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = parts.size() + 1 < maxParts ? text.find(separator, start) : std::string::npos;
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) {
            return parts;
        }
        start = at + 1;
    }
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// A decimal number at the start of the text; `used` is how many characters it took.
std::optional<float> LeadingNumber(std::string_view text, size_t& used)
{
    float value = 0.0f;
    // Unlike strtof, from_chars ignores the locale, so the decimal separator is a point on every
    // system. It also skips no leading spaces.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc()) {
        used = 0;
        return std::nullopt;
    }
    used = static_cast<size_t>(end - text.data());
    return value;
}

} // namespace

std::optional<float> MgrVersion::ParseVersion(std::string_view text)
{
    size_t used = 0;
    const std::optional<float> value = LeadingNumber(text, used);
    // The whole text must be a number: "1.2" passes, but in "1.2.3" only three of five characters
    // are used, so it is refused.
    if (!value || used != text.size()) {
        return std::nullopt;
    }
    return value;
}

float MgrVersion::_appVersion()
{
    size_t used = 0;
    // More lenient than ParseVersion: "1.2.3" counts as 1.2. Text with no leading number counts as
    // 0, so any positive server version is newer.
    return LeadingNumber(Engine::Application::version(), used).value_or(0.0f);
}

bool MgrVersion::IsUpdateAddressAllowed(std::string_view address)
{
    constexpr std::string_view scheme = "https://";
    if (address.size() <= scheme.size() || Lower(address.substr(0, scheme.size())) != scheme) {
        return false;
    }
    for (const char c : address) {
        // Refuses spaces, control characters, backslashes and everything outside ASCII. Browsers
        // may read a backslash as a slash, so the host found below could differ from the one
        // opened.
        if (static_cast<unsigned char>(c) <= ' ' || c == '\\' || static_cast<unsigned char>(c) >= 0x7f) {
            return false;
        }
    }
    const std::string_view rest = address.substr(scheme.size());
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // User information would let "allowed.host@elsewhere" pass for the allowed host.
    if (authority.find('@') != std::string_view::npos) {
        return false;
    }
    // The port is cut off before the comparison, so a listed host is accepted on any port.
    const std::string host = Lower(authority.substr(0, authority.find(':')));
    if (host.empty()) {
        return false;
    }
    const Engine::Json hosts = Engine::Application::Setting(UpdateHostsSetting);
    // Without a list of hosts no address is accepted, and updates go to the store page.
    if (!hosts.is_array()) {
        return false;
    }
    // Hosts must match in full, apart from case; a subdomain needs its own entry.
    return std::any_of(hosts.begin(), hosts.end(),
        [&host](const Engine::Json& allowed) { return allowed.is_string() && Lower(allowed.get<std::string>()) == host; });
}

void MgrVersion::OpenUpdate(const std::optional<std::string>& address)
{
    // A missing or empty address is normal and leads to the store without a warning.
    if (address && !address->empty()) {
        if (IsUpdateAddressAllowed(*address)) {
            Utility::GameWebUtil::OpenURL(*address);
            return;
        }
        Engine::Debug::LogWarning("update address refused " + *address + ", opening the store page");
    }
    std::string appId = AppID;
    if (appId.empty()) {
        const Engine::Json setting = Engine::Application::Setting(AppIdSetting);
        appId = setting.is_string() ? setting.get<std::string>() : std::string();
    }
    Utility::GameWebUtil::OpenAppStore(appId);
}

void MgrVersion::_call(const std::function<void(bool)>& func, bool ok)
{
    // Calling an empty std::function would throw, and callers may pass none.
    if (func) {
        func(ok);
    }
}

void MgrVersion::DoCheckVersion(const std::string& serVersion, std::function<void(bool)> func)
{
    if (_versionChecked) {
        _call(func, true);
        return;
    }
    if (serVersion.empty()) {
        return;
    }
    const std::vector<std::string> parts = Split(serVersion, '_', 3);
    // Both numbers are required; only the address may be left out.
    const std::optional<float> forceVersion = parts.size() >= 2 ? ParseVersion(parts[0]) : std::nullopt;
    const std::optional<float> latestVersion = parts.size() >= 2 ? ParseVersion(parts[1]) : std::nullopt;
    if (!forceVersion || !latestVersion) {
        Engine::Debug::LogError("wrong server version format " + serVersion);
        _call(func, false);
        return;
    }
    std::optional<std::string> address;
    if (parts.size() >= 3) {
        address = parts[2];
    }
    Engine::Debug::Log("DoCheckVersion client version " + Engine::Application::version() + " server " + serVersion);
    const float appVersion = _appVersion();
    // Tested before the optional update, so the stricter case wins: with "1.2_1.5" a 1.0 client
    // must update, while a 1.3 client gets the dialog below. func is not called here, so a caller
    // waiting for it doesn't continue.
    if (*forceVersion > appVersion) {
        // Stays open after its confirm: the player can only update or quit.
        StageAlert::internalShow("VersionForceTitle", "VersionForceDesc", std::string("VersionForceOk"),
            std::string("VersionForceCancel"), false, false, false, [address] { OpenUpdate(address); },
            [] { QV::QvMain::QuitGame(); });
        return;
    }
    if (*latestVersion > appVersion) {
        // The handlers run after this function has returned, so they hold copies of address and
        // func. Only the second one marks the check as passed and lets the caller go on.
        StageAlert::internalShow(MgrLang::GetDesc("VersionTitle"), MgrLang::GetDesc("VersionDesc"),
            MgrLang::GetDesc("VersionOk"), MgrLang::GetDesc("VersionCancel"), false, true, false,
            [address] { OpenUpdate(address); },
            [func] {
                _versionChecked = true;
                _call(func, true);
            });
        return;
    }
    // Reached when the client is at least as new as the latest version; equal versions pass.
    _versionChecked = true;
    _call(func, true);
}

Engine::Task<> MgrVersion::DoRequestVersion(std::function<void(bool)> func)
{
    if (_versionChecked) {
        _call(func, true);
        co_return;
    }
    // The reply handler writes to these two locals by reference. They live in the coroutine's
    // frame, so the exchange must be awaited before this function returns.
    bool ok = false;
    std::string text;
    Engine::Task<> exchange = MgrServerConnect::getInstance()->DoHttpRequest(MgrServerConnect::ServerAddr() + "version", {},
        "{}", [&ok, &text](bool replyOk, const std::string& reply) {
            ok = replyOk;
            text = reply;
        });
    co_await exchange;
    // Another check may have passed while this one was waiting; its result then counts, even if
    // this exchange failed.
    if (_versionChecked) {
        _call(func, true);
        co_return;
    }
    if (!ok) {
        Engine::Debug::LogError("DoRequestVersion with failed " + text);
        // The flag was just found false and nothing has suspended since, so this reports false.
        _call(func, _versionChecked);
        co_return;
    }
    const std::optional<MgrServerConnect::ServerResponseInfo> parsed = MgrServerConnect::ParseResponse(text);
    if (!parsed) {
        Engine::Debug::LogError("DoRequestVersion wrong response format");
        _call(func, _versionChecked);
        co_return;
    }
    const MgrServerConnect::ServerResponseInfo& info = *parsed;
    if (!info.errDesc.empty()) {
        Engine::Debug::LogError("DoRequestVersion failed " + info.errDesc);
        _call(func, _versionChecked);
        co_return;
    }
    Engine::Debug::Log("DoRequestVersion response " + MgrServerConnect::RedactForLog(text));
    // When a dialog opens, the result comes from its handlers, possibly long after this task has
    // ended.
    DoCheckVersion(info.version.value_or(std::string()), std::move(func));
}

} // namespace Game
