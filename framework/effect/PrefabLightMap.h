#pragma once
// On a template with baked lighting: adds its light maps to the scene's when an instance is
// created and points its renderers and lights at them.
#include "engine/GameObject.h"
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"

#include <vector>

class PrefabLightMap : public Engine::Component {
    QV_COMPONENT(PrefabLightMap, Engine::Component, "PrefabLightMap")

public:
    struct RendererInfo {
        Engine::Ref<Engine::Renderer> renderer;
        int lightmapIndex = 0;
        Engine::Vector4 lightmapOffsetScale{1.0f, 1.0f, 0.0f, 0.0f};
        QV_JSON(RendererInfo, renderer, lightmapIndex, lightmapOffsetScale)
    };
    struct LightmapInfo {
        Engine::Ref<Engine::Object> lightmapColor;
        Engine::Ref<Engine::Object> lightmapDir;
        Engine::Ref<Engine::Object> shadowMask;
        QV_JSON(LightmapInfo, lightmapColor, lightmapDir, shadowMask)
    };
    struct LightInfo {
        Engine::Ref<Engine::Light> light;
        bool isBaked = false;
        int lightmapBakeType = 4;
        QV_JSON(LightInfo, light, isBaked, lightmapBakeType)
    };

    std::vector<RendererInfo> rendererInfos;
    std::vector<LightmapInfo> lightmaps;
    std::vector<LightInfo> lightInfos;
    QV_FIELDS(rendererInfos, lightmaps, lightInfos)

    void Awake() override;

    // Logs the baking state of every light below the object.
    static void PrintLightInfo(Engine::GameObject* obj);
};
