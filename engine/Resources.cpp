/*
 * Turns resource paths into files under the root folder and into loaded objects held in one static
 * state. The load methods except LoadText look in their cache, let Locate find the file, build the
 * object and store it under its path, or under type and path for data assets and registered kinds.
 * The maps own the objects, so callers hold plain pointers that stay valid until UnloadAll. Each
 * stored object is also entered in a reverse map that PathOf reads. Nothing here takes a lock, so
 * calls must not overlap between threads.
 */
#include "engine/Resources.h"

#include "engine/Log.h"
#include "engine/Serializer.h"

#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>

namespace Engine {

QV_REGISTER_TYPE(DataAsset)

namespace {
struct RegisteredLoader {
    std::vector<std::string> extensions;
    Resources::Loader loader;
};
struct ResourceState {
    std::filesystem::path root = "assets";
    std::map<std::string, std::unique_ptr<TextAsset>, std::less<>> texts;
    std::map<std::string, std::unique_ptr<GameObject>, std::less<>> templates;
    std::map<std::string, std::unique_ptr<Object>, std::less<>> assets;
    std::map<std::string, bool, std::less<>> loading; // guards templates that refer to themselves
    std::unordered_map<std::type_index, RegisteredLoader> loaders;
    // Keyed by address and owning nothing, so it has to be emptied together with the maps that own
    // the objects.
    std::unordered_map<const Object*, std::string> paths;
};
ResourceState& S()
{
    static ResourceState* state = new ResourceState();
    return *state;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The type is part of the key, so one path can name assets of two kinds, each with its own entry.
std::string Key(std::type_index type, std::string_view path) { return std::string(type.name()) + "|" + std::string(path); }
// The same key in a buffer kept between look-ups: finding a loaded asset allocates nothing.
const std::string& LookupKey(std::type_index type, std::string_view path)
{
    // Each call overwrites this buffer, so the returned reference serves one look-up and must not
    // be held across another load.
    static std::string key;
    key.assign(type.name());
    key += '|';
    key += path;
    return key;
}
} // namespace

// Changes only where later look-ups search; objects already cached under the old root are still
// returned.
void Resources::SetRoot(const std::filesystem::path& root) { S().root = root; }
const std::filesystem::path& Resources::Root() { return S().root; }

std::optional<std::filesystem::path> Resources::Locate(std::string_view path, const std::vector<std::string>& extensions)
{
    if (path.empty()) {
        return std::nullopt;
    }
    const std::filesystem::path relative{std::string(path)};
    // Data names resources; it never reaches outside the assets folder.
    if (relative.is_absolute()) {
        return std::nullopt;
    }
    // Compares whole path parts, so "ui/../x" is refused while a name such as "a..b" passes.
    for (const auto& part : relative) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    // The order of the endings decides when several files match: for text, "intro.json" wins over
    // "intro.txt".
    for (const auto& ext : extensions) {
        std::filesystem::path file = S().root / relative;
        // Appends rather than replaces an ending, so "maps/level.v2" becomes "maps/level.v2.json"
        // and keeps its ".v2".
        file += ext;
        // With an error code, a failing file query counts as not found instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) {
            return file;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path)
{
    const auto file = Locate(path, {".json", ".txt", ".bytes"});
    if (!file) {
        return std::nullopt;
    }
    return ReadFile(*file);
}

TextAsset* Resources::LoadTextAsset(std::string_view path)
{
    auto text = LoadText(path);
    ResourceState& s = S();
    auto it = s.texts.find(path);
    if (!text) {
        return nullptr;
    }
    if (it == s.texts.end()) {
        auto asset = std::unique_ptr<TextAsset>(new TextAsset());
        asset->SetName(std::filesystem::path(std::string(path)).filename().string());
        s.paths[asset.get()] = std::string(path);
        it = s.texts.emplace(std::string(path), std::move(asset)).first;
    }
    // The text is replaced inside the existing object, so pointers from earlier loads see the new
    // content too. If the file has gone, the load returns null above and the cached object keeps
    // its old text.
    it->second->SetText(std::move(*text));
    return it->second.get();
}

GameObject* Resources::LoadTemplate(std::string_view path)
{
    ResourceState& s = S();
    if (const auto it = s.templates.find(path); it != s.templates.end()) {
        return it->second.get();
    }
    const auto file = Locate(path, {".prefab"});
    if (!file) {
        return nullptr;
    }
    const auto text = ReadFile(*file);
    const Json doc = ParseJson(text ? *text : std::string());
    if (doc.is_discarded() || !doc.is_object()) {
        Debug::LogError("Template '" + std::string(path) + "' is not valid JSON");
        return nullptr;
    }
    // Checked before anything is built, so a bad template leaves no entry in the cache and the
    // next load tries the file again.
    if (std::string error; !Serializer::CheckTemplate(doc, error)) {
        Debug::LogError("Template '" + std::string(path) + "' cannot be built: " + error);
        return nullptr;
    }
    GameObject* result = nullptr;
    Serializer::BuildTemplate(doc, [&](std::unique_ptr<GameObject> root) {
        // Registered before its fields are read, so references back to it resolve.
        result = root.get();
        s.paths[result] = std::string(path);
        s.templates.emplace(std::string(path), std::move(root));
    });
    return result;
}

DataAsset* Resources::LoadDataAsset(std::string_view path)
{
    ResourceState& s = S();
    // Keyed by the base type, whatever type the file names, because that type is unknown until the
    // file has been read.
    const std::string key = Key(typeid(DataAsset), path);
    if (const auto it = s.assets.find(key); it != s.assets.end()) {
        return dynamic_cast<DataAsset*>(it->second.get());
    }
    const auto file = Locate(path, {".asset"});
    if (!file) {
        return nullptr;
    }
    const auto text = ReadFile(*file);
    const Json doc = ParseJson(text ? *text : std::string());
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("type") || !doc["type"].is_string()) {
        Debug::LogError("Data asset '" + std::string(path) + "' needs a JSON object with a \"type\"");
        return nullptr;
    }
    const TypeInfo* type = TypeRegistry::Find(doc["type"].get<std::string>());
    if (type == nullptr || !type->create || !type->IsA(DataAsset::StaticType())) {
        Debug::LogError("Data asset '" + std::string(path) + "' names an unknown type " + doc["type"].dump());
        return nullptr;
    }
    std::unique_ptr<Object> asset = type->create();
    asset->SetName(std::filesystem::path(std::string(path)).filename().string());
    Object* raw = asset.get();
    // Entered in both maps before the fields are read, so a field that leads back to this path
    // finds this object instead of loading it again without end.
    s.paths[raw] = std::string(path);
    s.assets.emplace(key, std::move(asset));
    try {
        Serializer::ReadAssetFields(*raw, doc);
    } catch (const std::exception& e) {
        // A field error is only logged: the asset stays cached and is returned with whatever was
        // read before the exception.
        Debug::LogError("Data asset '" + std::string(path) + "': " + e.what());
    }
    return dynamic_cast<DataAsset*>(raw);
}

void Resources::RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader)
{
    // Registering a type again replaces its earlier endings and loader.
    S().loaders[type] = RegisteredLoader{std::move(extensions), std::move(loader)};
}

Object* Resources::LoadRegistered(std::type_index type, std::string_view path)
{
    ResourceState& s = S();
    if (const auto it = s.assets.find(LookupKey(type, path)); it != s.assets.end()) {
        return it->second.get();
    }
    // A separate copy of the key is needed because the loader may load other assets, which would
    // overwrite the shared look-up buffer before the emplace below.
    const std::string key = Key(type, path);
    const auto loader = s.loaders.find(type);
    if (loader == s.loaders.end()) {
        return nullptr;
    }
    const auto file = Locate(path, loader->second.extensions);
    if (!file) {
        return nullptr;
    }
    std::unique_ptr<Object> asset = loader->second.loader(*file, path);
    if (!asset) {
        return nullptr;
    }
    Object* raw = asset.get();
    s.paths[raw] = std::string(path);
    s.assets.emplace(key, std::move(asset));
    return raw;
}

// Looks up the address without reading the object.
std::string Resources::PathOf(const Object* asset)
{
    const auto& paths = S().paths;
    const auto it = paths.find(asset);
    return it == paths.end() ? std::string() : it->second;
}

// Destroys the objects themselves, so pointers handed out earlier dangle. The root and the
// registered loaders stay.
void Resources::UnloadAll()
{
    ResourceState& s = S();
    s.templates.clear();
    s.assets.clear();
    s.texts.clear();
    s.paths.clear();
}

} // namespace Engine
