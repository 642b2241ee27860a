#pragma once
// Shared set-up of the fuzz targets: one headless engine per process over a private folder,
// with the log switched off so that only crashes and sanitizer reports speak.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace Fuzz {

// The folder of this process: "assets" and "save" below it.
const std::filesystem::path& Root();
// Starts the engine over Root() once.
void StartEngine();
// Writes the input as a file below Root()/assets.
void WriteAsset(std::string_view relativeFile, const uint8_t* data, size_t size);
// Writes the input as a file below Root()/save.
void WriteSave(std::string_view relativeFile, const uint8_t* data, size_t size);

} // namespace Fuzz
