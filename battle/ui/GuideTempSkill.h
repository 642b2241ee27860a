#pragma once
// The remaining time of the squad's temporary skill: a bar that blinks faster and faster as the
// end approaches and ends on a fade out.
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/render/ColorJson.h"

#include <vector>

namespace Game {

class GuideTempSkill : public Engine::Component {
    QV_COMPONENT(GuideTempSkill, Engine::Component, "Game.GuideTempSkill")
    QV_FIELDS(nodeImg, shineTime, shineSpeedMin, shineSpeedMax, leftTimeSlider, imgSlider, sprInfos, timeMaxValue)

public:
    struct ImgSliderSpriteInfo {
        Engine::Ref<Engine::Sprite> spr;
        Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
        // The remaining-time fraction at which it applies.
        float leftRatio = 0.0f;
        QV_JSON(ImgSliderSpriteInfo, spr, color, leftRatio)
    };

    Engine::Ref<Engine::RectTransform> nodeImg;
    // Seconds of the accelerating blink at the end.
    float shineTime = 3.0f;
    // Fades per second at the start and at the end of that stretch.
    float shineSpeedMin = 1.0f;
    float shineSpeedMax = 3.0f;
    Engine::Ref<Engine::Slider> leftTimeSlider;
    Engine::Ref<Engine::Image> imgSlider;
    // By rising leftRatio.
    std::vector<ImgSliderSpriteInfo> sprInfos;
    // Slider range in milliseconds.
    int timeMaxValue = 15000;

    void Awake() override;
    void Update() override;

    float realShineTime() const { return _realShineTime; }
    bool isShining() const { return _isShining; }
    float alpha() const;

private:
    void _setSliderShown(bool shown);

    Engine::Ref<Engine::CanvasGroup> _canvasCtrl;
    bool _isShining = false;
    float _realShineTime = 0.0f;
    int _sprInfoIndex = 0;
    float _timeTick = 0.0f;
};

} // namespace Game
