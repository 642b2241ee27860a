/*
 * Keeps two process-wide name maps of registered types and walks base chains to answer type and
 * method queries. Register enters a type under both its names, Find gets it back, and IsA and
 * FindMethod then work from the TypeInfo found. The maps hold addresses, so a registered TypeInfo
 * must outlive them.
 */
#include "engine/TypeRegistry.h"

namespace Engine {

namespace {
struct RegistryState {
    std::map<std::string, const TypeInfo*, std::less<>> byQualified;
    std::map<std::string, const TypeInfo*, std::less<>> bySimple;
};
RegistryState& Registry()
{
    // Built on the first call, because registrars in other source files may run before this file's
    // own statics; never deleted, so lookups during shutdown still work.
    static RegistryState* state = new RegistryState();
    return *state;
}
} // namespace

bool TypeInfo::IsA(const TypeInfo& other) const
{
    for (const TypeInfo* t = this; t != nullptr; t = t->base) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

const TypeInfo::Invoker* TypeInfo::FindMethod(std::string_view name) const
{
    // Nearest class first, so a derived entry hides a base entry of the same name.
    for (const TypeInfo* t = this; t != nullptr; t = t->base) {
        const auto it = t->methods.find(name);
        if (it != t->methods.end()) {
            return &it->second;
        }
    }
    return nullptr;
}

void TypeRegistry::Register(const TypeInfo& info)
{
    RegistryState& r = Registry();
    r.byQualified[info.qualifiedName] = &info;
    // The first type with a simple name keeps it; the qualified name always finds the rest.
    r.bySimple.emplace(info.simpleName, &info);
}

const TypeInfo* TypeRegistry::Find(std::string_view name)
{
    const RegistryState& r = Registry();
    if (const auto it = r.byQualified.find(name); it != r.byQualified.end()) {
        return it->second;
    }
    if (const auto it = r.bySimple.find(name); it != r.bySimple.end()) {
        return it->second;
    }
    return nullptr;
}

} // namespace Engine
