#pragma once
// Resources by path without extension, under the assets folder. Kinds by file ending:
//   text assets ".json", ".txt", ".bytes" (read again at every load)
//   object templates ".prefab" (JSON, see Serializer.h), data assets ".asset" (JSON with "type")
//   and what other engine modules register (sprites, clips, materials).
// A missing path gives absent. Templates and assets are loaded once and keep their identity.
#include "engine/GameObject.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

class TextAsset final : public Object {
public:
    static constexpr std::string_view kQualifiedTypeName = "Engine.TextAsset";
    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

private:
    friend class Resources;
    TextAsset() { MarkAsset(); }
    std::string _text;
};

// Base of data assets: loaded by path from ".asset" files naming their registered type.
class DataAsset : public Object {
    QV_DATA_ASSET(DataAsset, Object, "Engine.DataAsset")

protected:
    DataAsset() { MarkAsset(); }
};

class Resources {
public:
    using Loader = std::function<std::unique_ptr<Object>(const std::filesystem::path& file, std::string_view path)>;

    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    static std::optional<std::string> LoadText(std::string_view path);
    static TextAsset* LoadTextAsset(std::string_view path);
    static GameObject* LoadTemplate(std::string_view path);
    static DataAsset* LoadDataAsset(std::string_view path);

    template <class T>
    static T* Load(std::string_view path);

    // Other asset kinds: the file endings they are stored under and how to read one.
    static void RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader);
    static Object* LoadRegistered(std::type_index type, std::string_view path);

    // The path an asset was loaded from ("" for objects that are not loaded assets).
    static std::string PathOf(const Object* asset);
    // The file behind a resource path with one of the endings, when it exists and stays inside the folder.
    static std::optional<std::filesystem::path> Locate(std::string_view path, const std::vector<std::string>& extensions);
    // Forgets every loaded template and asset (tests).
    static void UnloadAll();
};

template <class T>
T* Resources::Load(std::string_view path)
{
    if constexpr (std::is_same_v<T, TextAsset>) {
        return LoadTextAsset(path);
    } else if constexpr (std::is_same_v<T, GameObject>) {
        return LoadTemplate(path);
    } else if constexpr (std::is_base_of_v<DataAsset, T>) {
        return dynamic_cast<T*>(LoadDataAsset(path));
    } else if constexpr (std::is_base_of_v<Component, T> || !std::is_base_of_v<Object, T>) {
        GameObject* t = LoadTemplate(path);
        return t ? t->GetComponent<T>() : nullptr;
    } else {
        return dynamic_cast<T*>(LoadRegistered(std::type_index(typeid(T)), path));
    }
}

namespace Detail {
template <class T>
Object* LoadAssetFor(std::string_view path)
{
    if constexpr (std::is_base_of_v<Component, T> || std::is_same_v<T, GameObject> || !std::is_base_of_v<Object, T>) {
        return Resources::LoadTemplate(path);
    } else {
        return Resources::Load<T>(path);
    }
}
} // namespace Detail

} // namespace Engine
