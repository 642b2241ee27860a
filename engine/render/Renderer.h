#pragma once
// Base of what would draw an object: shared materials (assets, compared by identity), the
// renderer's own material instances, lightmap placement (kept, never drawn) and visibility.
// Headless, a renderer counts as seen by a camera unless the game's view pass says it is out of
// view (SetInView) or a test says otherwise with SetVisible, which wins; a change of visibility
// sends OnBecameVisible or OnBecameInvisible to the components of its object.
#include "engine/Component.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace Engine {

class Renderer : public Component {
    QV_COMPONENT(Renderer, Component, "Engine.Renderer")

public:
    std::vector<Ref<Material>> sharedMaterials;
    int lightmapIndex = -1;
    Vector4 lightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
    int sortingOrder = 0;
    QV_FIELDS(sharedMaterials, lightmapIndex, lightmapScaleOffset, sortingOrder)

    Material* sharedMaterial() const;
    void SetSharedMaterial(Material* m);
    void SetSharedMaterials(const std::vector<Material*>& materials);
    // The renderer's own copy of its first material, made on first use (then also shared).
    Material* material();
    // Own copies of every material.
    std::vector<Material*> materials();

    bool isVisible() const { return _visible && _inView && isActiveAndEnabled(); }
    void SetVisible(bool visible);
    // Whether a camera sees the object; set by the game's view pass.
    void SetInView(bool inView);

    void OnEnable() override;
    void OnDisable() override;

protected:
    Renderer() = default;

private:
    Material* InstanceAt(size_t i);
    void Report();
    bool _visible = true;
    bool _inView = true;
    bool _reported = false; // the state last told to the object
    std::vector<std::unique_ptr<Material>> _instances;
};

} // namespace Engine
