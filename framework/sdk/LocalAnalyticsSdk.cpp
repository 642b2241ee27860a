/*
 * Stores analytics events as lines of JSON, one object per event. The public logging calls each
 * build a record and pass it to _write, which adds the time, echoes the line to the engine log and
 * appends it to the file.
 */
#include "framework/sdk/LocalAnalyticsSdk.h"

#include "engine/Application.h"
#include "engine/Calendar.h"
#include "engine/Log.h"
#include "engine/RuntimeShutdown.h"

#include <cmath>
#include <fstream>

namespace QV {

bool LocalAnalyticsSdk::IsInitialized() { return _initialized; }

void LocalAnalyticsSdk::Init(const std::function<void()>& onInitComplete)
{
    // The reset is registered once per run; it clears the flag, so a later run registers its own.
    if (!_initialized) {
        // The service serves one runtime.
        Engine::AtRuntimeShutdown([] { _initialized = false; });
    }
    _initialized = true;
    if (onInitComplete) {
        onInitComplete();
    }
}

void LocalAnalyticsSdk::ActivateApp() { _write({{"event", kActivatedApp}}); }

void LocalAnalyticsSdk::LogAppEvent(
    std::string_view eventName, std::optional<float> valueToSum, const Engine::Json& parameters)
{
    Engine::Json record{{"event", eventName}};
    // Without a value the key is left out altogether, which keeps "no value" distinct from 0.
    if (valueToSum) {
        record["valueToSum"] = *valueToSum;
    }
    // Null or any other non-object becomes {}, so readers of the log always find an object here.
    record["parameters"] = parameters.is_object() ? parameters : Engine::Json::object();
    _write(std::move(record));
}

void LocalAnalyticsSdk::LogPurchase(float amount, std::string_view currency, const Engine::Json& parameters)
{
    Engine::Json record{{"event", kPurchased}, {"amount", amount}, {"currency", currency}};
    record["parameters"] = parameters.is_object() ? parameters : Engine::Json::object();
    _write(std::move(record));
}

std::filesystem::path LocalAnalyticsSdk::LogFile()
{
    return std::filesystem::path(Engine::Application::persistentDataPath()) / "analytics.log";
}

void LocalAnalyticsSdk::_write(Engine::Json record)
{
    // Whole seconds, rounded down: 1000.9 is written as 1000.
    Engine::Json line{{"time", static_cast<int64_t>(std::floor(Engine::Calendar::UnixSeconds()))}};
    for (auto& [key, value] : record.items()) {
        line[key] = std::move(value);
    }
    const std::string text = line.dump();
    Engine::Debug::Log("Analytics " + text);
    const std::filesystem::path file = LogFile();
    std::error_code ec;
    // The error code overload does not throw on a file system error; a folder that cannot be made
    // shows up below as a file that will not open.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::app);
    if (!out) {
        Engine::Debug::LogWarning("Analytics log " + file.string() + " cannot be written");
        return;
    }
    out << text << '\n';
}

} // namespace QV
