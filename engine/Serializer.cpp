/*
 * Turns JSON documents into object trees and copies live trees. Both work in two passes: first the
 * whole hierarchy is made, then the fields of its components are filled, so a field may refer to
 * an object that comes later in the tree. While fields are read, a per-thread context tells RefIO
 * which hierarchy a reference belongs to. The Check functions must accept a document before it is
 * built, because the builder relies on the types they verify.
 */
#include "engine/Serializer.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/RuntimeInternal.h"

#include <charconv>

namespace Engine {

namespace {

// What a reference is resolved against. `scene` with several roots serves a scene, a single root a
// template, and the two clone pointers are set only while a tree is copied. With all of them empty
// no path finds a target.
struct RefContext {
    bool scene = false;
    std::vector<GameObject*> roots; // scene roots, or the template root alone
    GameObject* cloneDest = nullptr;
    const GameObject* cloneSource = nullptr;
};
// RefIO's functions take no context argument and read it from here. Null means that no fields are
// being read or copied under a ContextScope on this thread.
thread_local RefContext* g_context = nullptr;

// Scopes nest: a field reader that instantiates something sets its own context, and the outer one
// comes back when that copy is done, also after a throw.
struct ContextScope {
    RefContext* previous;
    explicit ContextScope(RefContext* c) : previous(g_context) { g_context = c; }
    ~ContextScope() { g_context = previous; }
};

// A throw ends only this object's fields: those read before it stay set, and the caller goes on
// with the next object.
void ReadGuarded(Object& target, const Json& fields, const std::string& where)
{
    try {
        target.ReadFields(fields);
    } catch (const std::exception& e) {
        Debug::LogError("Fields of " + target.GetType().qualifiedName + " on '" + where + "': " + e.what());
    }
}

// Follows child indices from the root; the path must begin with '#'. "#" is the root itself, and
// "#2/0" is the first child of the root's third child. An index out of range or text that is not a
// number gives null.
GameObject* ResolveIndexPath(GameObject* root, std::string_view path)
{
    GameObject* current = root;
    path.remove_prefix(1); // '#'
    while (!path.empty() && current != nullptr) {
        if (path.front() == '/') {
            path.remove_prefix(1);
            continue;
        }
        size_t index = 0;
        const auto [ptr, ec] = std::from_chars(path.data(), path.data() + path.size(), index);
        if (ec != std::errc()) {
            return nullptr;
        }
        path.remove_prefix(static_cast<size_t>(ptr - path.data()));
        current = index < current->children().size() ? current->children()[index].get() : nullptr;
    }
    return current;
}

GameObject* ResolveNamePath(const RefContext& ctx, std::string_view path)
{
    if (ctx.roots.empty()) {
        return nullptr;
    }
    // In a template the path starts below the root, so the root's own name is not part of it.
    if (!ctx.scene) {
        GameObject* root = ctx.roots.front();
        if (path.empty() || path == ".") {
            return root;
        }
        Transform* t = root->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // In a scene the first segment names a root: "A/B/C" looks for "B/C" under a root called "A".
    // Roots may share a name, so the search goes on to the next one when the rest of the path is
    // not found under this one.
    for (GameObject* root : ctx.roots) {
        if (root->name() != first) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return root;
        }
        if (Transform* t = root->transform()->Find(path.substr(slash + 1))) {
            return t->gameObject();
        }
    }
    return nullptr;
}

// Objects nested deeper than this are refused: building, copying and walking them recurse.
constexpr int kMaxObjectDepth = 256;

// A missing key is fine, as the builder has a default for it. A key that is present but null
// counts as wrong.
bool HasWrongType(const Json& node, const char* key, bool (Json::*isType)() const)
{
    const auto it = node.find(key);
    return it != node.end() && !((*it).*isType)();
}

// Whether a node and its children can be built: the keys the builder reads have their types.
bool CheckNode(const Json& node, int depth, std::string& error)
{
    if (!node.is_object()) {
        error = "an object node is not a JSON object";
        return false;
    }
    // The root is at depth 1, so 256 levels pass and the 257th is refused.
    if (depth > kMaxObjectDepth) {
        error = "objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels";
        return false;
    }
    // Used only in the messages. The key is tested first because reading a missing key from a
    // const JSON object is not allowed.
    const std::string name = node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "";
    for (const char* key : {"name", "tag"}) {
        if (HasWrongType(node, key, &Json::is_string)) {
            error = "'" + std::string(key) + "' of '" + name + "' is not a text";
            return false;
        }
    }
    if (HasWrongType(node, "active", &Json::is_boolean)) {
        error = "'active' of '" + name + "' is not true or false";
        return false;
    }
    if (const auto it = node.find("layer"); it != node.end()) {
        // Compared as 64-bit before the builder reads it as int, so 4294967296 is refused and does
        // not wrap to layer 0. A fraction such as 1.0 is refused too.
        if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > 31) {
            error = "'layer' of '" + name + "' is not a layer from 0 to 31";
            return false;
        }
    }
    if (HasWrongType(node, "components", &Json::is_array)) {
        error = "'components' of '" + name + "' is not a list";
        return false;
    }
    if (const auto it = node.find("components"); it != node.end()) {
        for (const Json& entry : *it) {
            // The types matter because the builder's value() calls throw on a key of the wrong
            // type. An entry with no type at all passes here and is logged and skipped by
            // BuildNode.
            if (!entry.is_object() || HasWrongType(entry, "type", &Json::is_string) ||
                HasWrongType(entry, "enabled", &Json::is_boolean)) {
                error = "a component of '" + name + "' is not an object with a text type";
                return false;
            }
        }
    }
    if (HasWrongType(node, "children", &Json::is_array)) {
        error = "'children' of '" + name + "' is not a list";
        return false;
    }
    if (const auto it = node.find("children"); it != node.end()) {
        for (const Json& child : *it) {
            if (!CheckNode(child, depth + 1, error)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

bool Serializer::CheckTemplate(const Json& doc, std::string& error) { return CheckNode(doc, 1, error); }

bool Serializer::CheckScene(const Json& doc, std::string& error)
{
    if (!doc.is_object()) {
        error = "the scene is not a JSON object";
        return false;
    }
    if (HasWrongType(doc, "objects", &Json::is_array)) {
        error = "'objects' is not a list";
        return false;
    }
    // A scene without "objects" is valid and loads empty.
    if (const auto it = doc.find("objects"); it != doc.end()) {
        for (const Json& node : *it) {
            if (!CheckNode(node, 1, error)) {
                return false;
            }
        }
    }
    return true;
}

// Builds one node and its children; components wait in `pending` for their fields.
std::unique_ptr<GameObject> Serializer::BuildNode(const Json& node, bool asTemplate, std::vector<PendingFields>& pending)
{
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject* go = owned.get();
    if (asTemplate) {
        go->MarkAsset();
        go->transform()->MarkAsset();
    }
    go->SetName(node.value("name", std::string("GameObject")));
    go->SetTag(node.value("tag", std::string("Untagged")));
    go->SetLayer(node.value("layer", 0));
    // Written straight to the field, so nothing is activated yet. For a scene, BuildScene does
    // that once all fields are in.
    go->_activeSelf = node.value("active", true);

    // The transform's fields may sit in an object of their own or directly on the node, which is
    // the fallback.
    const Json* transformFields = &node;
    if (const auto it = node.find("transform"); it != node.end() && it->is_object()) {
        transformFields = &*it;
        if (const auto type = it->find("type"); type != it->end() && type->is_string()) {
            const TypeInfo* info = TypeRegistry::Find(type->get<std::string>());
            if (info != nullptr && info->IsA(Transform::StaticType())) {
                go->AddComponent(*info);
            } else {
                Debug::LogError("Unknown transform type " + type->dump() + " on '" + go->name() + "'");
            }
        }
    }
    // Taken after the type handling above, so that the fields go to the transform the object ends
    // up with. An unknown transform type is logged, and the fields then go to the one it already
    // had.
    pending.push_back({go->transform(), *transformFields});

    if (const auto it = node.find("components"); it != node.end() && it->is_array()) {
        for (const Json& entry : *it) {
            const std::string typeName = entry.value("type", std::string());
            const TypeInfo* info = TypeRegistry::Find(typeName);
            // Covers unregistered names, types that cannot be created and types that are not
            // components. Only this entry is dropped; the rest of the object is still built.
            if (info == nullptr || !info->create || !info->IsA(Component::StaticType())) {
                Debug::LogError("Unknown component type '" + typeName + "' on '" + go->name() + "'");
                continue;
            }
            Component* c = go->AddComponent(*info);
            if (c == nullptr) {
                continue;
            }
            c->_enabled = entry.value("enabled", true);
            // The entry's own keys name the component; its fields are the rest, or "fields".
            if (const auto fields = entry.find("fields"); fields != entry.end() && fields->is_object()) {
                pending.push_back({c, *fields});
            } else {
                // For an entry {"type": "T", "enabled": false, "speed": 3} the fields become
                // {"speed": 3}.
                Json own = entry;
                own.erase("type");
                own.erase("enabled");
                pending.push_back({c, std::move(own)});
            }
        }
    }
    if (const auto it = node.find("children"); it != node.end() && it->is_array()) {
        for (const Json& childNode : *it) {
            // All levels share one pending list, so it holds a parent's transform and components
            // before those of its children, and fields are read in that order.
            std::unique_ptr<GameObject> child = BuildNode(childNode, asTemplate, pending);
            go->AdoptChild(std::move(child));
        }
    }
    return owned;
}

// Copies the structure only: names, tags, layers, flags and empty components. Each original
// component is recorded with its counterpart in `pairs`, from which Clone then fills the fields.
void Serializer::CloneNode(
    const GameObject& src, GameObject& dst, std::vector<std::pair<const Component*, Component*>>& pairs)
{
    // These come before the assignments, as a buffer can only be swapped in while the copy's name
    // and lists are still unfilled.
    Internal::FitCopy(dst._name, src.name().size());
    Internal::FitCopy(dst._components, src.components().size());
    Internal::FitCopy(dst._children, src.children().size());
    dst._name.assign(src.name());
    dst._tag.assign(src.tag());
    dst.SetLayer(src.layer());
    dst._activeSelf = src.activeSelf();
    // A new object starts with a plain Transform, so a derived type has to be added before the
    // pair is recorded.
    if (&src.transform()->GetType() != &Transform::StaticType()) {
        dst.AddComponent(src.transform()->GetType());
    }
    pairs.emplace_back(src.transform(), dst.transform());
    // Starts at 1 because slot 0 is the transform, which already has its pair.
    for (size_t i = 1; i < src.components().size(); ++i) {
        const Component* c = src.components()[i].get();
        if (c->IsDestroyed() || !c->GetType().create) {
            continue;
        }
        std::unique_ptr<Object> made = c->GetType().create();
        // create() returns an Object; the cast holds because the type is that of an existing
        // component.
        std::unique_ptr<Component> copy(static_cast<Component*>(made.release()));
        copy->_enabled = c->enabled();
        Component* raw = dst.AttachComponent(std::move(copy));
        pairs.emplace_back(c, raw);
    }
    for (const auto& child : src.children()) {
        if (child->IsDestroyed()) {
            continue;
        }
        auto copy = std::unique_ptr<GameObject>(new GameObject());
        GameObject* raw = copy.get();
        // The parent takes ownership first; `raw` stays valid because only the owning pointer
        // moves.
        dst.AdoptChild(std::move(copy));
        CloneNode(*child, *raw, pairs);
    }
}

// Writes one of three forms that Read understands: a "ref" index path for objects inside the tree
// being copied, an "asset" path, or the runtime "id". Null and destroyed objects become JSON null,
// which reads back as null.
Json RefIO::Write(const Object* object)
{
    if (object == nullptr || object->IsDestroyed()) {
        return Json();
    }
    const GameObject* go = dynamic_cast<const GameObject*>(object);
    const Component* component = dynamic_cast<const Component*>(object);
    if (go == nullptr && component != nullptr) {
        go = component->gameObject();
    }
    if (g_context != nullptr && g_context->cloneSource != nullptr && go != nullptr) {
        std::vector<size_t> indices;
        const GameObject* walk = go;
        while (walk != nullptr && walk != g_context->cloneSource) {
            const GameObject* parent = walk->parentObject();
            if (parent == nullptr) {
                break;
            }
            const auto& siblings = parent->children();
            for (size_t i = 0; i < siblings.size(); ++i) {
                if (siblings[i].get() == walk) {
                    // Collected from the object upwards and written in reverse: for the first
                    // child of the third child the list is 0, 2 and the path "#2/0". The copied
                    // root itself gives "#".
                    indices.push_back(i);
                }
            }
            walk = parent;
        }
        // A walk that ends at some other root means the object lies outside the copied tree, and
        // the asset and id forms below apply.
        if (walk == g_context->cloneSource) {
            std::string path = "#";
            for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
                path += (path.size() > 1 ? "/" : "") + std::to_string(*it);
            }
            Json j = {{"ref", path}};
            if (component != nullptr) {
                const auto& list = go->components();
                for (size_t i = 0; i < list.size(); ++i) {
                    if (list[i].get() == component) {
                        j["c"] = i;
                    }
                }
            }
            return j;
        }
    }
    // Asset paths belong to whole objects, so a component is looked up through its GameObject.
    const std::string assetPath = Resources::PathOf(go != nullptr && component != nullptr ? go : object);
    if (!assetPath.empty()) {
        return Json{{"asset", assetPath}};
    }
    return Json{{"id", {object->objectId().index, object->objectId().generation}}};
}

// Does for direct field copies what Write and Read do through JSON: a pointer into the source tree
// becomes the matching pointer in the copy. Outside a clone, or for an object beyond the source
// tree, the pointer comes back unchanged, so references to assets and other scene objects stay
// shared.
Object* RefIO::Remap(Object* object)
{
    if (object == nullptr || g_context == nullptr || g_context->cloneSource == nullptr) {
        return object;
    }
    auto* go = dynamic_cast<GameObject*>(object);
    auto* component = go == nullptr ? dynamic_cast<Component*>(object) : nullptr;
    if (component != nullptr) {
        go = component->gameObject();
    }
    if (go == nullptr) {
        return object;
    }
    // The child indices from the copied root down to the object, deepest last.
    constexpr size_t kMaxDepth = 256;
    size_t indices[kMaxDepth];
    size_t depth = 0;
    const GameObject* walk = go;
    while (walk != g_context->cloneSource) {
        const GameObject* parent = walk->parentObject();
        if (parent == nullptr || depth == kMaxDepth) {
            return object; // outside the copied hierarchy
        }
        const auto& siblings = parent->children();
        size_t index = 0;
        while (index < siblings.size() && siblings[index].get() != walk) {
            ++index;
        }
        indices[depth++] = index;
        walk = parent;
    }
    GameObject* copy = g_context->cloneDest;
    // Indices were stored from the object upwards, so taking them from the end walks down from the
    // copied root.
    while (depth > 0 && copy != nullptr) {
        const size_t index = indices[--depth];
        copy = index < copy->children().size() ? copy->children()[index].get() : nullptr;
    }
    // Inside the source tree the result is the counterpart or null, not the original, so the copy
    // does not silently point back into its source.
    if (copy == nullptr || component == nullptr) {
        return copy;
    }
    const auto& list = go->components();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == component) {
            return i < copy->components().size() ? copy->components()[i].get() : nullptr;
        }
    }
    return nullptr;
}

// The forms are tried in a fixed order: null, a plain string as asset path, "asset", "id", then
// "ref". Anything else gives null.
Object* RefIO::Read(const Json& j, bool /*wantSceneType*/, Object* (*loadAsset)(std::string_view path))
{
    if (j.is_null()) {
        return nullptr;
    }
    if (j.is_string()) {
        const std::string path = j.get<std::string>();
        return path.empty() ? nullptr : loadAsset(path);
    }
    if (!j.is_object()) {
        return nullptr;
    }
    if (const auto it = j.find("asset"); it != j.end() && it->is_string()) {
        return loadAsset(it->get<std::string>());
    }
    if (const auto it = j.find("id"); it != j.end() && it->is_array() && it->size() == 2) {
        // Numbers of the wrong JSON type throw here, which ReadGuarded logs for the component
        // being read.
        return ObjectTable::Resolve(ObjectId{(*it)[0].get<uint32_t>(), (*it)[1].get<uint32_t>()});
    }
    const auto it = j.find("ref");
    if (it == j.end() || !it->is_string() || g_context == nullptr) {
        return nullptr;
    }
    const std::string path = it->get<std::string>();
    GameObject* target = nullptr;
    if (!path.empty() && path.front() == '#') {
        // Index paths are meaningful only during a clone; elsewhere they count as not found.
        target = g_context->cloneDest ? ResolveIndexPath(g_context->cloneDest, path) : nullptr;
    } else {
        target = ResolveNamePath(*g_context, path);
    }
    if (target == nullptr) {
        Debug::LogWarning("Reference '" + path + "' not found");
        return nullptr;
    }
    // The component's position in the list, as Write stores it for a clone. The other key,
    // "component", picks one by type name, and with neither key the reference is to the object
    // itself.
    if (const auto c = j.find("c"); c != j.end() && c->is_number_unsigned()) {
        const size_t index = c->get<size_t>();
        return index < target->components().size() ? target->components()[index].get() : nullptr;
    }
    if (const auto c = j.find("component"); c != j.end() && c->is_string()) {
        const TypeInfo* type = TypeRegistry::Find(c->get<std::string>());
        return type ? target->GetComponent(*type) : nullptr;
    }
    return target;
}

bool Serializer::BuildTemplate(const Json& doc, const std::function<void(std::unique_ptr<GameObject>)>& adopt)
{
    std::string error;
    if (!CheckTemplate(doc, error)) {
        Debug::LogError("A template cannot be built: " + error);
        return false;
    }
    std::vector<PendingFields> pending;
    std::unique_ptr<GameObject> root = BuildNode(doc, true, pending);
    RefContext ctx;
    ctx.roots.push_back(root.get());
    GameObject* raw = root.get();
    // The owner gets the root before its fields are read, so an asset lookup made by a field can
    // already find it if the owner has registered it. The owner must keep it alive, since `raw`
    // and the pending list still point into it.
    adopt(std::move(root));
    ContextScope scope(&ctx);
    for (const auto& p : pending) {
        ReadGuarded(*p.component, p.fields, raw->name());
    }
    return true;
}

// Expects a document that CheckScene accepted. The order is build, read fields, adopt, activate,
// so that callbacks meet finished components.
void Serializer::BuildScene(const Json& doc, int sceneHandle)
{
    std::vector<PendingFields> pending;
    std::vector<std::unique_ptr<GameObject>> roots;
    RefContext ctx;
    ctx.scene = true;
    if (const auto it = doc.find("objects"); it != doc.end() && it->is_array()) {
        for (const Json& node : *it) {
            roots.push_back(BuildNode(node, false, pending));
            ctx.roots.push_back(roots.back().get());
        }
    }
    {
        // The block ends the context before activation; callbacks that instantiate or load do not
        // run inside this scene's references.
        ContextScope scope(&ctx);
        for (const auto& p : pending) {
            ReadGuarded(*p.component, p.fields, p.component->gameObject()->name());
        }
    }
    std::vector<GameObject*> live;
    // Every root is in the scene before any is activated, so the first callback can already find
    // them all.
    for (auto& root : roots) {
        live.push_back(root.get());
        Runtime::AdoptRoot(std::move(root), sceneHandle);
    }
    Runtime::RefreshActiveMany(live);
}

std::unique_ptr<GameObject> Serializer::Clone(const GameObject& source)
{
    // Kept between copies; a copy made while fields are copied (a field's reader may
    // instantiate) works on its own tail.
    static auto* store = new std::vector<std::pair<const Component*, Component*>>();
    // Marks where this copy's pairs begin. If an outer copy has 10 pairs in the store, a nested
    // one works from index 10 and cuts the store back to 10 when it ends, also after a throw.
    const size_t base = store->size();
    struct Release {
        size_t base;
        ~Release() { store->resize(base); }
    } release{base};
    auto root = std::unique_ptr<GameObject>(new GameObject());
    CloneNode(source, *root, *store);
    RefContext ctx;
    ctx.cloneSource = &source;
    ctx.cloneDest = root.get();
    ContextScope scope(&ctx);
    for (size_t i = base; i < store->size(); ++i) {
        // Taken by value: copying fields may start a nested copy, whose growth can move the store
        // and leave a reference dangling.
        const auto [from, to] = (*store)[i];
        // The direct copy is tried first. When CopyFieldsFrom returns false, the fields take the
        // slower way through JSON, where references inside the source turn into index paths and
        // resolve in the copy.
        if (&from->GetType() == &to->GetType() && to->CopyFieldsFrom(*from)) {
            continue;
        }
        Json fields = Json::object();
        try {
            from->WriteFields(fields);
        } catch (const std::exception& e) {
            Debug::LogError("Copying " + from->GetType().qualifiedName + ": " + e.what());
            // This component keeps its initial values, and the rest of the copy goes on.
            continue;
        }
        ReadGuarded(*to, fields, source.name());
    }
    // Nothing here puts the copy into a scene or activates it; that is left to the caller.
    return root;
}

void Serializer::ReadAssetFields(Object& asset, const Json& doc)
{
    // An empty context hides any outer one, so a path in an asset is not matched against a scene
    // or copy that happens to be under way. A throw from the reader passes on to the caller.
    RefContext ctx;
    ContextScope scope(&ctx);
    asset.ReadFields(doc);
}

} // namespace Engine
