/*
 * Makes sound clips, either in code through Create or from a JSON file through a loader registered
 * at start-up; both ways raise a negative length to 0, and only clips from files are marked as
 * assets.
 */
#include "engine/audio/AudioClip.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/AssetJson.h"

#include <algorithm>
#include <typeindex>

namespace Engine {

AudioClip::AudioClip(bool asset)
{
    if (asset) {
        MarkAsset();
    }
}

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, float length)
{
    auto c = std::unique_ptr<AudioClip>(new AudioClip(false));
    c->SetName(std::move(name));
    c->_length = std::max(0.0f, length);
    return c;
}

// Stays outside the unnamed namespace because AudioClip befriends it by this name, which opens the
// private constructor and _length to it.
struct AudioClipLoader {
    static std::unique_ptr<Object> Load(const std::filesystem::path& file, std::string_view path)
    {
        const Json doc = ReadAssetJson(file);
        // The order matters: the key is read only once it is known to be there.
        if (!doc.is_object() || !doc.contains("length") || !doc["length"].is_number()) {
            Debug::LogError("Audio clip '" + std::string(path) + "' needs a JSON object with a \"length\"");
            return nullptr;
        }
        auto c = std::unique_ptr<AudioClip>(new AudioClip(true));
        c->SetName(file.stem().string());
        c->_length = std::max(0.0f, doc["length"].get<float>());
        return c;
    }
};

namespace {
const bool g_registered = [] {
    Resources::RegisterLoader(typeid(AudioClip), {".clip"}, &AudioClipLoader::Load);
    return true;
}();
} // namespace

} // namespace Engine
