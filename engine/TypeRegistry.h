/*
 * Builds one TypeInfo per registered class during static initialisation and hands its address to
 * the registry. QV_OBJECT_TYPE declares StaticType in the class; QV_REGISTER_TYPE defines it
 * through MakeTypeInfo and enters the result with a namespace-scope TypeRegistrar.
 * QV_REGISTER_METHODS adds invokers to that same TypeInfo, so lookups see them even though the
 * type was entered earlier. StaticType of a class first asks for that of its base, which keeps the
 * base chain valid in whatever order source files initialise. Lookups by name belong after static
 * initialisation, since a type may not be entered before then.
 */
#pragma once
// The class registry: data names component and asset types by their qualified name
// ("Game.MgrData") or simple name, and calls their methods by name (animation events,
// button listeners bound in templates).
#include "engine/Json.h"
#include "engine/TypeName.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

// Forward declarations are enough for the signatures here; the templates below need T and its
// bases complete where they are instantiated, because dynamic_cast and the type traits look into
// them.
class Object;
class Component;

// The argument of a call by method name.
struct MessageArg {
    enum class Kind { None, Int, Float, String, Object };
    // Tells which value field below carries the argument. The others keep their defaults, so
    // Int(7) has floatValue 0 and an empty stringValue.
    Kind kind = Kind::None;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
    // Not owned: the object must stay alive until the call has been made.
    Object* objectValue = nullptr;

    static MessageArg None() { return {}; }
    static MessageArg Int(int v) { MessageArg a; a.kind = Kind::Int; a.intValue = v; return a; }
    static MessageArg Float(float v) { MessageArg a; a.kind = Kind::Float; a.floatValue = v; return a; }
    // Takes the text by value and moves it in, so a temporary passed here is not copied.
    static MessageArg String(std::string v) { MessageArg a; a.kind = Kind::String; a.stringValue = std::move(v); return a; }
    static MessageArg ObjectRef(Object* v) { MessageArg a; a.kind = Kind::Object; a.objectValue = v; return a; }
};

// The frame callbacks a component class has, so the frame loop lists only what it calls.
enum FrameCallback : uint8_t {
    kCallsFixedUpdate = 1,
    kCallsUpdate = 2,
    kCallsLateUpdate = 4,
    kCallsOnGUI = 8,
    // The sum of the four bits above (1 + 2 + 4 + 8). A further callback needs the next free power
    // of two and must be added to this sum as well.
    kCallsEveryFrameCallback = 15,
};

// A type is identified by the address of its TypeInfo, which is what IsA compares. A copy would
// therefore not count as the same type, even with equal names; pass it by reference or pointer.
class TypeInfo {
public:
    using Invoker = std::function<void(Object&, const MessageArg&)>;

    std::string qualifiedName;
    std::string simpleName;
    // Not owned; null ends the walks in IsA and FindMethod, so the chain must not loop.
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Object>()> create; // absent for abstract types
    // Holds the methods registered for this very class; inherited ones are reached through base.
    // The transparent std::less<> lets FindMethod search with a string_view without building a
    // string.
    std::map<std::string, Invoker, std::less<>> methods;
    // FrameCallback bits; a type registered by hand is taken to have them all.
    uint8_t frameCallbacks = kCallsEveryFrameCallback;

    bool IsA(const TypeInfo& other) const;
    const Invoker* FindMethod(std::string_view name) const;
};

class TypeRegistry {
public:
    // Stores the address of info, not a copy, so pass an object that lives as long as the program,
    // such as the static inside StaticType. Methods added to it later need no second registration.
    static void Register(const TypeInfo& info);
    // By qualified name first, then by simple name.
    static const TypeInfo* Find(std::string_view name);
};

// Its construction is the registration: a static object of this type at namespace scope enters the
// type before main starts using the registry.
struct TypeRegistrar {
    explicit TypeRegistrar(const TypeInfo& info) { TypeRegistry::Register(info); }
};

namespace Detail {
// Method is a template argument, so each registered method gets its own plain function with the
// Invoker signature, and its address can be stored directly in the methods map.
template <class T, auto Method>
void InvokeMethod(Object& target, const MessageArg& arg)
{
    // An Invoker receives just an Object, so the real type is checked here; a target that is not a
    // T makes the reference cast throw std::bad_cast before the method runs.
    T& self = dynamic_cast<T&>(target);
    using M = decltype(Method);
    // The signature is tested at compile time and the branches not chosen are discarded, so a call
    // that would not fit Method never has to compile. A method without parameters is matched first
    // and ignores arg.
    if constexpr (std::is_invocable_v<M, T&>) {
        (self.*Method)();
    } else if constexpr (std::is_invocable_v<M, T&, int>) {
        (self.*Method)(arg.kind == MessageArg::Kind::Float ? static_cast<int>(arg.floatValue) : arg.intValue);
    } else if constexpr (std::is_invocable_v<M, T&, float>) {
        (self.*Method)(arg.kind == MessageArg::Kind::Int ? static_cast<float>(arg.intValue) : arg.floatValue);
    } else if constexpr (std::is_invocable_v<M, T&, const std::string&>) {
        (self.*Method)(arg.stringValue);
    } else if constexpr (std::is_invocable_v<M, T&, const MessageArg&>) {
        (self.*Method)(arg);
    } else {
        // Reached when no signature above fits. The condition depends on the template arguments,
        // so it stops the build for the offending method alone and not for every use of the
        // template.
        static_assert(std::is_invocable_v<M, T&>, "method called by name takes nothing, int, float, text or MessageArg");
    }
}

// Whether T (or a base between it and Component) declares the callback; an overloaded or
// hidden name counts as declared, which only costs a visit.
#define QV_DECLARES_CALLBACK(Callback)                                                                         \
    template <class T>                                                                                         \
    constexpr bool Declares##Callback()                                                                        \
    {                                                                                                          \
        if constexpr (requires { &T::Callback; }) {                                                            \
            return !std::is_same_v<decltype(&T::Callback), void (Component::*)()>;                              \
        } else {                                                                                               \
            return true;                                                                                       \
        }                                                                                                      \
    }
// The test rests on the type of &T::Callback, which names the class that declares the member. A
// Door with its own Update gives void (Door::*)(), so true; a Door that merely inherits it gives
// void (Component::*)(), so false.
QV_DECLARES_CALLBACK(FixedUpdate)
QV_DECLARES_CALLBACK(Update)
QV_DECLARES_CALLBACK(LateUpdate)
QV_DECLARES_CALLBACK(OnGUI)
#undef QV_DECLARES_CALLBACK

template <class T>
constexpr uint8_t FrameCallbacksOf()
{
    // A class that declares Update and OnGUI but neither of the others gets 2 | 8 = 10. The cast
    // is needed because | yields int; the value is at most 15, so nothing is lost.
    return static_cast<uint8_t>((DeclaresFixedUpdate<T>() ? kCallsFixedUpdate : 0) |
        (DeclaresUpdate<T>() ? kCallsUpdate : 0) | (DeclaresLateUpdate<T>() ? kCallsLateUpdate : 0) |
        (DeclaresOnGUI<T>() ? kCallsOnGUI : 0));
}

// The base pointer is kept as given, so it must point to a TypeInfo with static lifetime;
// QV_REGISTER_TYPE passes the one from Super::StaticType().
template <class T>
TypeInfo MakeTypeInfo(const TypeInfo* base)
{
    TypeInfo info;
    info.qualifiedName = std::string(T::kQualifiedTypeName);
    // "Game.MgrData" becomes "MgrData"; a name without a point is kept whole, making both names
    // equal.
    info.simpleName = std::string(SimpleNameOf(T::kQualifiedTypeName));
    info.base = base;
    // Leaves create empty for abstract types and also for types without a default constructor, so
    // test it before calling.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        // The caller owns the new object.
        info.create = [] { return std::unique_ptr<Object>(new T()); };
    }
    // Types that are not components skip this and keep the default of all bits set.
    if constexpr (std::is_base_of_v<Component, T>) {
        info.frameCallbacks = FrameCallbacksOf<T>();
    }
    return info;
}
} // namespace Detail
} // namespace Engine

#define QV_PASTE_INNER(a, b) a##b
#define QV_PASTE(a, b) QV_PASTE_INNER(a, b)

// Inside the class body of a component or data asset: names it and ties it to its base.
#define QV_OBJECT_TYPE(Type, Base, qualified)                                                                   \
public:                                                                                                        \
    using Super = Base;                                                                                        \
    static constexpr std::string_view kQualifiedTypeName = qualified;                                          \
    static const ::Engine::TypeInfo& StaticType();                                                             \
    const ::Engine::TypeInfo& GetType() const override { return StaticType(); }

// StaticType is just declared by this macro, and GetType calls it, so the class also needs
// QV_REGISTER_TYPE in exactly one source file to link. The macro leaves the access at public for
// the members that follow.
#define QV_COMPONENT(Type, Base, qualified) QV_OBJECT_TYPE(Type, Base, qualified)
#define QV_DATA_ASSET(Type, Base, qualified) QV_OBJECT_TYPE(Type, Base, qualified)

// The member's own name becomes the JSON key, so renaming a field changes the key that data must
// use. The name qv_j must match the parameter in QV_FIELDS, where base fields are read before
// these.
#define QV_FIELD_READ_ONE(field) ::Engine::JsonDetail::ReadField(qv_j, #field, this->field);
// Uses the same key as the read above, so both directions agree on the name.
#define QV_FIELD_WRITE_ONE(field) ::Engine::JsonDetail::WriteField(qv_j, #field, this->field);
// qv_from is the source after an unchecked static_cast in QV_FIELDS, made once
// Super::CopyFieldsFrom has returned true; on false no field of this class is copied.
#define QV_FIELD_COPY_ONE(field) ::Engine::JsonDetail::CopyField(#field, this->field, qv_from.field);

// Inside the class body: the fields that templates and scenes set by name (and Instantiate copies).
#define QV_FIELDS(...)                                                                                          \
    void ReadFields(const ::Engine::Json& qv_j) override                                                       \
    {                                                                                                          \
        Super::ReadFields(qv_j);                                                                               \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(QV_FIELD_READ_ONE, __VA_ARGS__))                              \
    }                                                                                                          \
    void WriteFields(::Engine::Json& qv_j) const override                                                      \
    {                                                                                                          \
        Super::WriteFields(qv_j);                                                                              \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(QV_FIELD_WRITE_ONE, __VA_ARGS__))                             \
    }                                                                                                          \
    bool CopyFieldsFrom(const ::Engine::Object& qv_source) override                                            \
    {                                                                                                          \
        if (!Super::CopyFieldsFrom(qv_source)) {                                                               \
            return false;                                                                                      \
        }                                                                                                      \
        const auto& qv_from = static_cast<const std::remove_cvref_t<decltype(*this)>&>(qv_source);            \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(QV_FIELD_COPY_ONE, __VA_ARGS__))                              \
        return true;                                                                                           \
    }

// In one source file: registers the type so that data can create it by name.
#define QV_REGISTER_TYPE(Type)                                                                                  \
    const ::Engine::TypeInfo& Type::StaticType()                                                               \
    {                                                                                                          \
        static ::Engine::TypeInfo info = ::Engine::Detail::MakeTypeInfo<Type>(&Type::Super::StaticType());     \
        return info;                                                                                           \
    }                                                                                                          \
    static const ::Engine::TypeRegistrar QV_PASTE(qv_type_registrar_, __LINE__)(Type::StaticType());

// Taking &QvSelf::method needs a name that is not overloaded, as nothing here picks one overload.
// The entry goes into this class's own map, and a repeated name replaces the earlier invoker.
#define QV_METHOD_ONE(method)                                                                                   \
    qv_info.methods[#method] = &::Engine::Detail::InvokeMethod<QvSelf, &QvSelf::method>;

// In the same source file: the public methods that data may call by name.
#define QV_REGISTER_METHODS(Type, ...)                                                                          \
    static const bool QV_PASTE(qv_methods_registrar_, __LINE__) = [] {                                         \
        using QvSelf = Type;                                                                                   \
        auto& qv_info = const_cast<::Engine::TypeInfo&>(Type::StaticType());                                   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(QV_METHOD_ONE, __VA_ARGS__))                                  \
        return true;                                                                                           \
    }();
