/*
 * Puts a text into a file below a root folder, replacing what was there, and throws if the file
 * cannot be opened.
 */
#include "support/AssetFiles.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace TestSupport {

void WriteAsset(const std::filesystem::path& root, std::string_view relativeFile, std::string_view text)
{
    const std::filesystem::path file = root / std::filesystem::path(std::string(relativeFile));
    // The stream creates the file but not its folders, so they must exist first.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
    out << text;
}

} // namespace TestSupport
