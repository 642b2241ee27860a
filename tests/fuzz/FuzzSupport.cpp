/*
 * Gives the fuzz targets one engine per process and writes their inputs as files where it will
 * look for them. The engine stays up between inputs, so a target has to clear for itself whatever
 * an earlier input left behind.
 */
#include "FuzzSupport.h"

#include "engine/Engine.h"

#include <unistd.h>

#include <fstream>

namespace Fuzz {

const std::filesystem::path& Root()
{
    // The process id keeps fuzzers that run side by side out of each other's folders.
    static const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("qvsquad-fuzz-" + std::to_string(::getpid()));
    return root;
}

void StartEngine()
{
    static bool started = false;
    if (started) {
        return;
    }
    started = true;
    std::filesystem::remove_all(Root());
    std::filesystem::create_directories(Root() / "assets");
    std::filesystem::create_directories(Root() / "save");
    Engine::Runtime::Settings settings;
    settings.assetsPath = Root() / "assets";
    settings.persistentDataPath = Root() / "save";
    Engine::Runtime::Initialize(settings);
    // A fixed seed and a fixed clock let the same input behave the same way when it is replayed.
    Engine::Random::InitState(1);
    Engine::Calendar::SetClock(std::make_shared<Engine::FixedCalendarClock>(1767225600.0, 0, "UTC"));
    Engine::Debug::SetLogEnabled(false);
}

namespace {
void WriteFile(const std::filesystem::path& file, const uint8_t* data, size_t size)
{
    std::filesystem::create_directories(file.parent_path());
    // Truncating keeps the tail of a longer earlier input out of this one.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}
} // namespace

void WriteAsset(std::string_view relativeFile, const uint8_t* data, size_t size)
{
    WriteFile(Root() / "assets" / relativeFile, data, size);
}

void WriteSave(std::string_view relativeFile, const uint8_t* data, size_t size)
{
    WriteFile(Root() / "save" / relativeFile, data, size);
}

} // namespace Fuzz
