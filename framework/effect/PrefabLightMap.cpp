/*
 * Appends a template's baked light maps to the scene's list, rebases its renderers onto them and
 * writes the baked state into its lights. A separate static helper logs that state for the lights
 * of an object.
 */
#include "framework/effect/PrefabLightMap.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/LightmapSettings.h"
#include "framework/config/TextFormat.h"

QV_REGISTER_TYPE(PrefabLightMap)

void PrefabLightMap::Awake()
{
    if (rendererInfos.empty()) {
        return;
    }
    std::vector<Engine::LightmapData>& sceneMaps = Engine::LightmapSettings::lightmaps();
    // Taken before the maps are added, because renderer indexes count within this template's own
    // list. With 3 maps in the scene, index 1 becomes 4.
    const int offset = static_cast<int>(sceneMaps.size());
    for (const LightmapInfo& info : lightmaps) {
        sceneMaps.push_back({info.lightmapColor, info.lightmapDir, info.shadowMask});
    }
    for (const RendererInfo& info : rendererInfos) {
        if (Engine::Renderer* r = info.renderer.get()) {
            r->lightmapIndex = offset + info.lightmapIndex;
            r->lightmapScaleOffset = info.lightmapOffsetScale;
        }
    }
    for (const LightInfo& info : lightInfos) {
        if (Engine::Light* light = info.light.get()) {
            // A fresh output replaces the whole old one, so fields not set here go back to their
            // defaults.
            Engine::LightBakingOutput out;
            out.isBaked = info.isBaked;
            out.lightmapBakeType = info.lightmapBakeType;
            light->bakingOutput = out;
        }
    }
}

void PrefabLightMap::PrintLightInfo(Engine::GameObject* obj)
{
    if (obj == nullptr) {
        return;
    }
    std::vector<Engine::Light*> lights;
    obj->GetComponentsInChildren(lights, true);
    for (const Engine::Light* light : lights) {
        const Engine::LightBakingOutput& b = light->bakingOutput;
        Engine::Debug::Log(Utility::TextFormat::Format("{0}: isBaked={1}, lightmapBakeType={2}, mixedLightingMode={3}",
            {light->name(), b.isBaked, b.lightmapBakeType, b.mixedLightingMode}));
    }
}
