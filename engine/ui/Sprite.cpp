/*
 * Makes sprites either in code through Create or from .sprite and .png files through the resource
 * loader. For a picture only the header is read, to learn its size, and no pixels are decoded; a
 * .sprite file is JSON that states the sizes itself. A file of the wrong form is logged and gives
 * null.
 */
#include "engine/ui/Sprite.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/AssetJson.h"

#include <array>
#include <fstream>
#include <typeindex>

namespace Engine {

Sprite::Sprite(bool asset)
{
    if (asset) {
        MarkAsset();
    }
}

std::unique_ptr<Sprite> Sprite::Create(std::string name, float width, float height)
{
    auto s = std::unique_ptr<Sprite>(new Sprite(false));
    s->SetName(std::move(name));
    s->_width = width;
    s->_height = height;
    // The texture size drops any fraction: a width of 64.5 gives 64.
    s->_textureWidth = static_cast<int>(width);
    s->_textureHeight = static_cast<int>(height);
    return s;
}

struct SpriteLoader {
    static std::unique_ptr<Object> Load(const std::filesystem::path& file, std::string_view path)
    {
        auto s = std::unique_ptr<Sprite>(new Sprite(true));
        s->SetName(file.stem().string());
        if (file.extension() == ".png") {
            // Width and height are the big-endian words of the header chunk.
            std::ifstream in(file, std::ios::binary);
            std::array<unsigned char, 24> head{};
            in.read(reinterpret_cast<char*>(head.data()), head.size());
            // A file that cannot be opened or is shorter than 24 bytes fails the count, so the
            // size is not taken from a partial header.
            const bool png = in.gcount() == 24 && head[1] == 'P' && head[2] == 'N' && head[3] == 'G' &&
                head[12] == 'I' && head[13] == 'H' && head[14] == 'D' && head[15] == 'R';
            if (!png) {
                Debug::LogError("Sprite '" + std::string(path) + "' is not a PNG picture");
                return nullptr;
            }
            auto word = [&](size_t at) {
                // The bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640.
                return static_cast<int>((head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]);
            };
            s->_textureWidth = word(16);
            s->_textureHeight = word(20);
            s->_width = static_cast<float>(s->_textureWidth);
            s->_height = static_cast<float>(s->_textureHeight);
            return s;
        }
        // Any extension other than exactly .png is read as JSON.
        const Json doc = ReadAssetJson(file);
        if (!doc.is_object()) {
            Debug::LogError("Sprite '" + std::string(path) + "' is not a JSON object");
            return nullptr;
        }
        s->_width = doc.value("width", 0.0f);
        s->_height = doc.value("height", 0.0f);
        JsonDetail::ReadField(doc, "pivot", s->_pivot);
        s->_pixelsPerUnit = doc.value("pixelsPerUnit", 100.0f);
        // The texture size defaults to the sprite's own, so width and height must be read first.
        s->_textureWidth = doc.value("textureWidth", static_cast<int>(s->_width));
        s->_textureHeight = doc.value("textureHeight", static_cast<int>(s->_height));
        return s;
    }
};

namespace {
// The constant is there for its initializer, which registers the loader during static
// initialization, with no call needed from elsewhere.
const bool g_registered = [] {
    Resources::RegisterLoader(typeid(Sprite), {".sprite", ".png"}, &SpriteLoader::Load);
    return true;
}();
} // namespace

} // namespace Engine
