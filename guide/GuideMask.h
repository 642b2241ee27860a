#pragma once
// Four dark panels around the rectangle a guide keeps clear, following it every 0.3 s.
#include "engine/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/SingletonBehaviour.h"

namespace Game {

class GuideTarget;

class GuideMask : public Utility::SingletonBehaviour<GuideMask> {
    QV_COMPONENT(GuideMask, Utility::SingletonBehaviour<GuideMask>, "Game.GuideMask")
    QV_FIELDS(maskLeft, maskRight, maskTop, maskBottom)

public:
    static constexpr const char* GuideMaskPath = "MainScene/Guide/GuideMask";
    static constexpr float UpdateInterval = 0.3f;

    Engine::Ref<Engine::Image> maskLeft;
    Engine::Ref<Engine::Image> maskRight;
    Engine::Ref<Engine::Image> maskTop;
    Engine::Ref<Engine::Image> maskBottom;

    // Around the target's mask rectangle, made when needed; none (or no rectangle) removes it.
    static void ShowGuideMask(const GuideTarget* target);
    void ShowMask(Engine::RectTransform* maskTarget);

    const Engine::RectTransform* maskTarget() const { return _maskTarget.get(); }

    void Update() override;

private:
    void _updatePanels();

    Engine::Ref<Engine::RectTransform> _maskTarget;
    float _timeTick = 0.0f;
};

} // namespace Game
