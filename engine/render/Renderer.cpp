/*
 * Keeps a renderer's material slots and tells its object when its visibility changes. Reading
 * material() or materials() replaces a shared material in its slot by a copy the renderer owns,
 * while the setters put materials in without copying. Visibility changes go through Report, which
 * compares the present state with the one last sent.
 */
#include "engine/render/Renderer.h"

#include "engine/GameObject.h"

namespace Engine {

QV_REGISTER_TYPE(Renderer)

Material* Renderer::sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials.front().get(); }

void Renderer::SetSharedMaterial(Material* m)
{
    if (sharedMaterials.empty()) {
        sharedMaterials.emplace_back(m);
    } else {
        sharedMaterials.front().Reset(m);
    }
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& list)
{
    sharedMaterials.clear();
    for (Material* m : list) {
        sharedMaterials.emplace_back(m);
    }
}

Material* Renderer::InstanceAt(size_t i)
{
    Material* current = i < sharedMaterials.size() ? sharedMaterials[i].get() : nullptr;
    // A slot that already holds one of the renderer's own copies is returned as it is, so repeated
    // calls do not copy again.
    for (const auto& own : _instances) {
        if (own.get() == current) {
            return current;
        }
    }
    if (current == nullptr) {
        return nullptr;
    }
    _instances.push_back(Material::Instance(*current));
    Material* made = _instances.back().get();
    sharedMaterials[i].Reset(made);
    return made;
}

Material* Renderer::material() { return InstanceAt(0); }

std::vector<Material*> Renderer::materials()
{
    std::vector<Material*> out;
    for (size_t i = 0; i < sharedMaterials.size(); ++i) {
        out.push_back(InstanceAt(i));
    }
    return out;
}

void Renderer::SetVisible(bool visible)
{
    _visible = visible;
    Report();
}

void Renderer::SetInView(bool inView)
{
    _inView = inView;
    Report();
}

void Renderer::Report()
{
    const bool now = isVisible();
    if (now != _reported) {
        // Stored before the message goes out, so a handler that changes visibility is compared
        // with the new state.
        _reported = now;
        gameObject()->SendMessage(now ? "OnBecameVisible" : "OnBecameInvisible");
    }
}

void Renderer::OnEnable() { SetVisible(_visible); }
void Renderer::OnDisable()
{
    // Does not ask isVisible: an object last told it was visible gets its closing message here.
    if (_reported) {
        _reported = false;
        gameObject()->SendMessage("OnBecameInvisible");
    }
}

} // namespace Engine
