/*
 * Turns a ".mat" JSON file into a material asset and makes the separate copies that renderers own.
 * The loader is handed to Resources during static initialisation, so nothing in the code shown
 * calls it directly.
 */
#include "engine/render/Material.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/AssetJson.h"

#include <typeindex>

namespace Engine {

struct MaterialLoader {
    static std::unique_ptr<Object> Load(const std::filesystem::path& file, std::string_view path)
    {
        const Json doc = ReadAssetJson(file);
        if (!doc.is_object()) {
            Debug::LogError("Material '" + std::string(path) + "' is not a JSON object");
            return nullptr;
        }
        // Built with new because the asset constructor is private: make_unique cannot reach it,
        // while the loader is a friend.
        auto m = std::unique_ptr<Material>(new Material(true));
        m->SetName(file.stem().string());
        m->_shader = doc.value("shader", m->_shader);
        // A colour that is missing or does not have exactly four entries leaves the default.
        if (const auto c = doc.find("color"); c != doc.end() && c->is_array() && c->size() == 4) {
            m->_color = Color{(*c)[0].get<float>(), (*c)[1].get<float>(), (*c)[2].get<float>(), (*c)[3].get<float>()};
        }
        return m;
    }
};

std::unique_ptr<Material> Material::Instance(const Material& source)
{
    auto copy = std::make_unique<Material>();
    copy->SetName(source.name() + " (Instance)");
    copy->_shader = source._shader;
    copy->_color = source._color;
    return copy;
}

namespace {
const bool g_registered = [] {
    Resources::RegisterLoader(typeid(Material), {".mat"}, &MaterialLoader::Load);
    return true;
}();
} // namespace

} // namespace Engine
