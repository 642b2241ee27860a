#pragma once
// A material swap on each hit: the listed renderers show their replacement material for a while;
// each further hit extends the swap.
#include "enemy/effect/EnemyHurtEffect.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "engine/TypeName.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace Game {

class MaterialReplace : public EnemyHurtEffect {
    QV_COMPONENT(MaterialReplace, EnemyHurtEffect, "Game.MaterialReplace")
    QV_FIELDS(repInfo, lastTime)

public:
    class ReplaceInfo {
        QV_TYPE_NAME("Game.MaterialReplace.ReplaceInfo")

    public:
        Engine::Ref<Engine::Renderer> render;
        Engine::Ref<Engine::Material> repMat;
        // Filled at the first swap.
        Engine::Ref<Engine::Material> oriMat;

        QV_JSON(ReplaceInfo, render, repMat)
    };

    std::vector<ReplaceInfo> repInfo;
    float lastTime = 1.0f;

    void OnHurt(Engine::GameObject* enemy) override;
    void Update() override;
    bool onReplacing() const { return _onReplacing; }

protected:
    void _swap();
    void _revert();

    bool _onReplacing = false;
    float _leftTime = 0.0f;
};

} // namespace Game
