#pragma once
// Writes content files for a test into a folder of its own.
#include <filesystem>
#include <string_view>

namespace TestSupport {

// Writes `text` to root/relativeFile, creating the folders.
void WriteAsset(const std::filesystem::path& root, std::string_view relativeFile, std::string_view text);

} // namespace TestSupport
