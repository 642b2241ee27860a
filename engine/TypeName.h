#pragma once
// Type names as the game sees them: the qualified name joins namespace and name with a point
// ("Game.MgrData"); a type without namespace has its bare name; the simple name drops the namespace.
#include <string>
#include <string_view>

// Inside a class body: gives the type its qualified name.
#define QV_TYPE_NAME(qualified)                                                                                 \
public:                                                                                                        \
    static constexpr std::string_view kQualifiedTypeName = qualified;

namespace Engine {

template <class T>
concept NamedType = requires { T::kQualifiedTypeName; };

template <NamedType T>
constexpr std::string_view QualifiedName()
{
    return T::kQualifiedTypeName;
}

constexpr std::string_view SimpleNameOf(std::string_view qualified)
{
    const size_t dot = qualified.rfind('.');
    return dot == std::string_view::npos ? qualified : qualified.substr(dot + 1);
}

template <NamedType T>
constexpr std::string_view SimpleName()
{
    return SimpleNameOf(T::kQualifiedTypeName);
}

} // namespace Engine
