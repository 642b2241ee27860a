#pragma once
// The JSON object mapper. Records map to JSON by field name, in declaration order:
//   struct Row { int id = 0; std::string name; QV_JSON(Row, id, name) };
// Reading keeps the current value of every missing or null key (so defaults stay) and ignores
// unknown keys. std::optional fields tell an absent (or null) value from a present one; an absent
// optional list is written as [] and any other absent optional as null.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

using Json = nlohmann::ordered_json;

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

namespace JsonDetail {

template <class J, class T>
void ReadField(const J& j, const char* key, T& field)
{
    const auto it = j.find(key);
    if constexpr (IsOptional<T>::value) {
        if (it == j.end() || it->is_null()) {
            field.reset();
        } else {
            field = it->template get<typename T::value_type>();
        }
    } else {
        if (it != j.end() && !it->is_null()) {
            it->get_to(field);
        }
    }
}

template <class J, class T>
void WriteField(J& j, const char* key, const T& field)
{
    if constexpr (IsOptional<T>::value) {
        if (field.has_value()) {
            j[key] = *field;
        } else if constexpr (IsVector<typename T::value_type>::value) {
            j[key] = J::array();
        } else {
            j[key] = nullptr;
        }
    } else {
        j[key] = field;
    }
}

} // namespace JsonDetail

// Parses text; an empty or broken text gives a discarded value (is_discarded()).
Json ParseJson(std::string_view text);

} // namespace Engine

namespace Engine {
struct Color;
namespace JsonDetail {

// Values that copy as they are and give what their JSON form gives back.
template <class T>
struct IsDirectLeaf : std::bool_constant<std::is_arithmetic_v<T> || std::is_enum_v<T>> {};
template <>
struct IsDirectLeaf<std::string> : std::true_type {};
template <>
struct IsDirectLeaf<Color> : std::true_type {};
template <glm::length_t L, class T, glm::qualifier Q>
struct IsDirectLeaf<glm::vec<L, T, Q>> : std::true_type {};
template <class T, glm::qualifier Q>
struct IsDirectLeaf<glm::qua<T, Q>> : std::true_type {};

// Values of types declared elsewhere that copy by a rule of their own, giving what their JSON
// form gives back (object references, remapped into the copy): a specialization derives from
// std::true_type and has `static void Copy(T& to, const T& from)`.
template <class T>
struct DirectCopy : std::false_type {};

// A value that copies member by member as its JSON form would carry it: a leaf, a value with a
// copy rule of its own, a list of such values, or a record (QV_JSON) whose fields all copy so.
// Types with readers of their own never do.
template <class T>
constexpr bool CopiesDirectly()
{
    if constexpr (IsDirectLeaf<T>::value || DirectCopy<T>::value) {
        return true;
    } else if constexpr (IsVector<T>::value) {
        return CopiesDirectly<typename T::value_type>();
    } else if constexpr (requires { QvRecordCopiesDirectly(static_cast<const T*>(nullptr)); }) {
        return QvRecordCopiesDirectly(static_cast<const T*>(nullptr));
    } else {
        return false;
    }
}
// A field as ReadField and WriteField carry it: a value that copies directly, or one held
// optionally.
template <class T>
constexpr bool FieldCopiesDirectly()
{
    if constexpr (IsOptional<T>::value) {
        return CopiesDirectly<typename T::value_type>();
    } else {
        return CopiesDirectly<T>();
    }
}

// Gives `to` what reading `from`'s JSON form into it gives: a record takes its listed fields
// (the others keep their values), a list is made anew of fresh elements.
template <class T>
void CopyDirect(T& to, const T& from)
{
    if constexpr (IsDirectLeaf<T>::value) {
        to = from;
    } else if constexpr (DirectCopy<T>::value) {
        DirectCopy<T>::Copy(to, from);
    } else if constexpr (IsVector<T>::value) {
        if constexpr (IsDirectLeaf<typename T::value_type>::value) {
            to = from;
        } else {
            to.clear();
            to.resize(from.size());
            for (size_t i = 0; i < from.size(); ++i) {
                CopyDirect(to[i], from[i]);
            }
        }
    } else if constexpr (requires { QvCopyRecord(to, from); }) {
        QvCopyRecord(to, from);
    }
}

// As WriteField then ReadField of one key: an absent optional list arrives empty, any other
// absent optional absent, a present one fresh.
template <class T>
void CopyFieldDirect(T& to, const T& from)
{
    if constexpr (IsOptional<T>::value) {
        if (from.has_value()) {
            to.emplace();
            CopyDirect(*to, *from);
        } else if constexpr (IsVector<typename T::value_type>::value) {
            to.emplace();
        } else {
            to.reset();
        }
    } else {
        CopyDirect(to, from);
    }
}

} // namespace JsonDetail
} // namespace Engine

#define QV_JSON_READ_ONE(field) ::Engine::JsonDetail::ReadField(qv_j, #field, qv_t.field);
#define QV_JSON_WRITE_ONE(field) ::Engine::JsonDetail::WriteField(qv_j, #field, qv_t.field);
#define QV_JSON_DIRECT_ONE(field) &&::Engine::JsonDetail::FieldCopiesDirectly<std::remove_cvref_t<decltype(qv_p->field)>>()
#define QV_JSON_COPY_ONE(field) ::Engine::JsonDetail::CopyFieldDirect(qv_to.field, qv_from.field);

// Inside a struct or class body: maps the listed fields by their names.
#define QV_JSON(Type, ...)                                                                                        \
    template <class BasicJsonType,                                                                                \
        ::nlohmann::detail::enable_if_t<::nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0>        \
    friend void to_json(BasicJsonType& qv_j, const Type& qv_t)                                                    \
    {                                                                                                             \
        qv_j = BasicJsonType::object();                                                                           \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(QV_JSON_WRITE_ONE, __VA_ARGS__))                                 \
    }                                                                                                             \
    template <class BasicJsonType,                                                                                \
        ::nlohmann::detail::enable_if_t<::nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0>        \
    friend void from_json(const BasicJsonType& qv_j, Type& qv_t)                                                  \
    {                                                                                                             \
        if (!qv_j.is_object()) {                                                                                  \
            return;                                                                                               \
        }                                                                                                         \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(QV_JSON_READ_ONE, __VA_ARGS__))                                  \
    }                                                                                                             \
    friend constexpr bool QvRecordCopiesDirectly([[maybe_unused]] const Type* qv_p)                               \
    {                                                                                                             \
        return true NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(QV_JSON_DIRECT_ONE, __VA_ARGS__));                   \
    }                                                                                                             \
    friend void QvCopyRecord([[maybe_unused]] Type& qv_to, [[maybe_unused]] const Type& qv_from)                  \
    {                                                                                                             \
        if constexpr (QvRecordCopiesDirectly(static_cast<const Type*>(nullptr))) {                                \
            NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(QV_JSON_COPY_ONE, __VA_ARGS__))                              \
        }                                                                                                         \
    }

namespace Engine::JsonDetail {

// Integers read only from numbers that fit: 1e10, 1e300 or 2147483648 into an int is a
// mapping error (json out_of_range 406), never a wrap or an undefined float cast. A
// fractional number that fits is truncated toward zero, and booleans read as 0 and 1.
template <class T>
struct CheckedInteger {
    template <class J>
    static void to_json(J& j, T value)
    {
        ::nlohmann::to_json(j, value);
    }

    template <class J>
    static void from_json(const J& j, T& value)
    {
        using Limits = std::numeric_limits<T>;
        bool fits = false;
        if (j.is_number_unsigned()) {
            const auto n = j.template get_ref<const typename J::number_unsigned_t&>();
            fits = std::in_range<T>(n);
        } else if (j.is_number_integer()) {
            const auto n = j.template get_ref<const typename J::number_integer_t&>();
            fits = std::in_range<T>(n);
        } else if (j.is_number_float()) {
            const double n = j.template get_ref<const typename J::number_float_t&>();
            // Limits::max() + 1 is a power of two, exact as a double.
            fits = std::isfinite(n) && n > static_cast<double>(Limits::min()) - 1.0 &&
                   n < static_cast<double>(Limits::max()) + 1.0;
        } else if (j.is_boolean()) {
            value = static_cast<T>(j.template get_ref<const typename J::boolean_t&>());
            return;
        } else {
            ::nlohmann::from_json(j, value); // the library's own type error
            return;
        }
        if (!fits) {
            throw ::nlohmann::detail::out_of_range::create(
                406, "number " + j.dump() + " does not fit the integer field", &j);
        }
        ::nlohmann::from_json(j, value);
    }
};

} // namespace Engine::JsonDetail

NLOHMANN_JSON_NAMESPACE_BEGIN
template <>
struct adl_serializer<signed char> : ::Engine::JsonDetail::CheckedInteger<signed char> {};
template <>
struct adl_serializer<unsigned char> : ::Engine::JsonDetail::CheckedInteger<unsigned char> {};
template <>
struct adl_serializer<short> : ::Engine::JsonDetail::CheckedInteger<short> {};
template <>
struct adl_serializer<unsigned short> : ::Engine::JsonDetail::CheckedInteger<unsigned short> {};
template <>
struct adl_serializer<int> : ::Engine::JsonDetail::CheckedInteger<int> {};
template <>
struct adl_serializer<unsigned int> : ::Engine::JsonDetail::CheckedInteger<unsigned int> {};
template <>
struct adl_serializer<long> : ::Engine::JsonDetail::CheckedInteger<long> {};
template <>
struct adl_serializer<unsigned long> : ::Engine::JsonDetail::CheckedInteger<unsigned long> {};
template <>
struct adl_serializer<long long> : ::Engine::JsonDetail::CheckedInteger<long long> {};
template <>
struct adl_serializer<unsigned long long> : ::Engine::JsonDetail::CheckedInteger<unsigned long long> {};
NLOHMANN_JSON_NAMESPACE_END

// Vectors and rotations travel as arrays: [x, y], [x, y, z], [x, y, z, w].
NLOHMANN_JSON_NAMESPACE_BEGIN
template <>
struct adl_serializer<glm::vec2> {
    template <class J>
    static void to_json(J& j, const glm::vec2& v) { j = J::array({v.x, v.y}); }
    template <class J>
    static void from_json(const J& j, glm::vec2& v)
    {
        v = glm::vec2(j.at(0).template get<float>(), j.at(1).template get<float>());
    }
};
template <>
struct adl_serializer<glm::vec3> {
    template <class J>
    static void to_json(J& j, const glm::vec3& v) { j = J::array({v.x, v.y, v.z}); }
    template <class J>
    static void from_json(const J& j, glm::vec3& v)
    {
        v = glm::vec3(j.at(0).template get<float>(), j.at(1).template get<float>(), j.at(2).template get<float>());
    }
};
template <>
struct adl_serializer<glm::vec4> {
    template <class J>
    static void to_json(J& j, const glm::vec4& v) { j = J::array({v.x, v.y, v.z, v.w}); }
    template <class J>
    static void from_json(const J& j, glm::vec4& v)
    {
        v = glm::vec4(j.at(0).template get<float>(), j.at(1).template get<float>(), j.at(2).template get<float>(),
            j.at(3).template get<float>());
    }
};
template <>
struct adl_serializer<glm::quat> {
    template <class J>
    static void to_json(J& j, const glm::quat& q) { j = J::array({q.x, q.y, q.z, q.w}); }
    template <class J>
    static void from_json(const J& j, glm::quat& q)
    {
        q = glm::quat(j.at(3).template get<float>(), j.at(0).template get<float>(), j.at(1).template get<float>(),
            j.at(2).template get<float>());
    }
};
NLOHMANN_JSON_NAMESPACE_END
