#pragma once
// Base of every engine object (scene objects, components, templates and assets) and the
// generational handles through which game code refers to them.
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/TypeRegistry.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

class Object;
class Component;
class GameObject;

struct ObjectId {
    uint32_t index = 0; // 0 is no object
    uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
};

namespace Detail {
struct ObjectSlot {
    Object* object = nullptr; // null from the object's destruction on
    uint32_t generation = 1;
};
// The table's slots, where handles read them without a call.
struct ObjectSlots {
    const ObjectSlot* data = nullptr;
    uint32_t count = 0;
};
extern ObjectSlots objectSlots;
} // namespace Detail

// Slots of every live object; a slot's generation moves on when its object's memory goes,
// so an old handle never resolves to a newer object.
class ObjectTable {
public:
    static ObjectId Register(Object* object);
    static void Unregister(ObjectId id);
    // The object, or null once it was destroyed (even before its memory goes).
    static Object* Resolve(ObjectId id)
    {
        const Detail::ObjectSlots& slots = Detail::objectSlots;
        if (id.index >= slots.count) {
            return nullptr;
        }
        const Detail::ObjectSlot& slot = slots.data[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    static size_t LiveCount();

private:
    friend class Object;
    // The object reads as absent from now on; its slot stays taken until its memory goes.
    static void Forget(ObjectId id);
};

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return _instanceId; }
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool IsDestroyed() const { return _destroyed; }
    ObjectId objectId() const { return _id; }
    // Templates and loaded assets: read-only, never in a scene, negative instance ids.
    bool IsAsset() const { return _instanceId < 0; }

    static constexpr std::string_view kQualifiedTypeName = "Engine.Object";
    static const TypeInfo& StaticType();
    virtual const TypeInfo& GetType() const { return StaticType(); }
    // The fields set by name from templates and scenes; the registry's macros fill these in.
    virtual void ReadFields(const Json&) {}
    virtual void WriteFields(Json&) const {}
    // Copies the fields from an object of the same type (Instantiate), references remapped into
    // the copy as WriteFields and ReadFields would; false when the type copies through them
    // instead. A class that reads its fields by hand copies them by hand too, or returns false.
    virtual bool CopyFieldsFrom(const Object&) { return true; }

    // Engine objects live in kept storage (see ObjectStorage).
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;
    // Calls a method registered for data by its name; false when the type has none of that name.
    bool CallMethod(std::string_view method, const MessageArg& arg = MessageArg::None());

protected:
    Object();
    void MarkAsset();
    void MarkDestroyed()
    {
        _destroyed = true;
        ObjectTable::Forget(_id);
    }

private:
    friend class Runtime;
    friend class GameObject;
    friend class Serializer;
    ObjectId _id;
    int _instanceId = 0;
    bool _destroyed = false;
    std::string _name;
};

inline bool IsAlive(const Object* object) { return object != nullptr && !object->IsDestroyed(); }

// Thrown when code reaches through a handle whose object is gone; the frame loop logs it and
// ends only the callback that did it.
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Detail {
template <class T>
const Object* AsObject(const T* p)
{
    if constexpr (std::is_base_of_v<Object, T>) {
        return p;
    } else {
        return dynamic_cast<const Object*>(p);
    }
}
// Turns a resolved object into the field's type: a scene object gives its component of that
// type, a component gives its object or its sibling component.
template <class T>
T* ConvertRef(Object* object);
} // namespace Detail

// A weak handle: reads as absent from the moment its object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }

    void Reset(T* p = nullptr)
    {
        _ptr = p;
        const Object* o = p ? Detail::AsObject(p) : nullptr;
        _id = o ? o->objectId() : ObjectId{};
        if (!o) {
            _ptr = nullptr;
        }
    }

    T* get() const { return (_ptr != nullptr && ObjectTable::Resolve(_id) != nullptr) ? _ptr : nullptr; }
    T* operator->() const
    {
        T* p = get();
        if (p == nullptr) {
            throw MissingReferenceError("The object is gone: it was destroyed, or never set.");
        }
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }

    ObjectId id() const { return _id; }
    // True when the handle was set to an object that is gone now.
    bool IsStale() const { return _ptr != nullptr && get() == nullptr; }

private:
    T* _ptr = nullptr;
    ObjectId _id;
};

// Reading and writing object references in templates and scenes (see Serializer.h).
class RefIO {
public:
    static Json Write(const Object* object);
    // wantSceneType: the field names a scene object or component type, so an asset path names a template.
    static Object* Read(const Json& j, bool wantSceneType, Object* (*loadAsset)(std::string_view path));
    // While Instantiate copies fields: the copy of an object inside the copied hierarchy, the
    // object itself otherwise.
    static Object* Remap(Object* object);
};

namespace JsonDetail {
// A reference copies as WriteFields and ReadFields would carry it: into the copy when it points
// inside the copied hierarchy, to the same object otherwise, absent once its object is gone.
template <class T>
struct DirectCopy<Ref<T>> : std::true_type {
    static void Copy(Ref<T>& to, const Ref<T>& from);
};

// Field types a copy assigns as they are; any other type copies through its JSON form.
template <class T>
struct IsPlainField : std::bool_constant<std::is_arithmetic_v<T> || std::is_enum_v<T>> {};
template <>
struct IsPlainField<std::string> : std::true_type {};
template <>
struct IsPlainField<Color> : std::true_type {};
template <glm::length_t L, class T, glm::qualifier Q>
struct IsPlainField<glm::vec<L, T, Q>> : std::true_type {};
template <class T, glm::qualifier Q>
struct IsPlainField<glm::qua<T, Q>> : std::true_type {};
template <class T>
struct IsPlainField<std::vector<T>> : IsPlainField<T> {};
template <class T>
struct IsPlainField<std::optional<T>> : IsPlainField<T> {};

// Whether Instantiate copies nested records and lists member by member (the default) or
// through their JSON form, as a check of the former.
bool& DirectRecordCopy();

template <class T>
struct IsOptionalList : std::false_type {};
template <class T>
struct IsOptionalList<std::optional<T>> : IsVector<T> {};

template <class T>
void CopyField(const char* key, T& to, const T& from)
{
    if constexpr (IsOptionalList<T>::value && IsPlainField<T>::value) {
        // As through the JSON form: an absent list arrives as an empty one.
        if (from.has_value()) {
            to = from;
        } else {
            to.emplace();
        }
    } else if constexpr (IsPlainField<T>::value) {
        to = from;
    } else if constexpr (FieldCopiesDirectly<T>()) {
        if (DirectRecordCopy()) {
            CopyFieldDirect(to, from);
        } else {
            Json j = Json::object();
            WriteField(j, key, from);
            ReadField(j, key, to);
        }
    } else {
        Json j = Json::object();
        WriteField(j, key, from);
        ReadField(j, key, to);
    }
}
template <class T>
void CopyField(const char*, Ref<T>& to, const Ref<T>& from);
template <class T>
void CopyField(const char* key, std::vector<Ref<T>>& to, const std::vector<Ref<T>>& from)
{
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) {
        CopyField(key, to[i], from[i]);
    }
}
} // namespace JsonDetail

namespace Detail {
template <class T>
Object* LoadAssetFor(std::string_view path);
} // namespace Detail

} // namespace Engine

namespace Engine::JsonDetail {
template <class T>
void DirectCopy<Ref<T>>::Copy(Ref<T>& to, const Ref<T>& from)
{
    T* p = from.get();
    Object* o = p ? RefIO::Remap(const_cast<Object*>(Detail::AsObject(p))) : nullptr;
    to.Reset(o ? Detail::ConvertRef<T>(o) : nullptr);
}
template <class T>
void CopyField(const char*, Ref<T>& to, const Ref<T>& from)
{
    DirectCopy<Ref<T>>::Copy(to, from);
}
} // namespace Engine::JsonDetail

NLOHMANN_JSON_NAMESPACE_BEGIN
template <class T>
struct adl_serializer<Engine::Ref<T>> {
    template <class J>
    static void to_json(J& j, const Engine::Ref<T>& ref)
    {
        T* p = ref.get();
        j = Engine::RefIO::Write(p ? Engine::Detail::AsObject(p) : nullptr);
    }
    template <class J>
    static void from_json(const J& j, Engine::Ref<T>& ref)
    {
        constexpr bool sceneType = !std::is_base_of_v<Engine::Object, T> || std::is_base_of_v<Engine::Component, T> ||
            std::is_same_v<Engine::GameObject, T>;
        Engine::Object* o = Engine::RefIO::Read(Engine::Json(j), sceneType, &Engine::Detail::LoadAssetFor<T>);
        ref.Reset(o ? Engine::Detail::ConvertRef<T>(o) : nullptr);
    }
};
NLOHMANN_JSON_NAMESPACE_END
