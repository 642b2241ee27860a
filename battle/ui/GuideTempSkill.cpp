/*
 * Shows the temporary skill's remaining time as a bar that changes its look at set fractions and
 * blinks near the end. Awake works out when the blink must begin; Update then idles until an end
 * time in the future appears, and computes bar and alpha from the time left. As the alpha depends
 * on the time left and not on earlier frames, uneven frame times cannot shift the blink.
 */
#include "battle/ui/GuideTempSkill.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/roster/PlayerManager.h"

#include <cmath>

namespace Game {

QV_REGISTER_TYPE(GuideTempSkill)

void GuideTempSkill::Awake()
{
    if (Engine::RectTransform* node = nodeImg.get()) {
        _canvasCtrl.Reset(node->gameObject()->GetComponent<Engine::CanvasGroup>());
    }
    if (Engine::CanvasGroup* group = _canvasCtrl.get()) {
        group->alpha = 0.0f;
    }
    _isShining = false;
    _setSliderShown(false);
    // Starts early at the slow speed, so that the blink makes an odd number of whole fades and
    // ends at alpha 0 when the time is up.
    const float x = shineTime * (shineSpeedMin + shineSpeedMax) / 2.0f;
    // The smallest odd number not below x. With the defaults x is 3 * (1 + 3) / 2 = 6, so k is 7;
    // the missing fade takes 1 second at the slow speed, and the blink starts at 4 seconds instead
    // of 3.
    const float k = 2.0f * std::ceil((x - 1.0f) / 2.0f) + 1.0f;
    _realShineTime = shineSpeedMin > 0.0f ? shineTime + (k - x) / shineSpeedMin : shineTime;
}

float GuideTempSkill::alpha() const
{
    const Engine::CanvasGroup* group = _canvasCtrl.get();
    return group != nullptr ? group->alpha : 0.0f;
}

void GuideTempSkill::_setSliderShown(bool shown)
{
    if (Engine::Slider* slider = leftTimeSlider.get()) {
        slider->gameObject()->SetActive(shown);
    }
}

void GuideTempSkill::Update()
{
    const int endTime = PlayerManager::getInstance()->tempSkillEndTime();
    const int now = GameLogicGlobal::getInstance()->timeCount;
    if (!_isShining) {
        // While idle, the end time is looked at about once a second. The tick starts at 0, so the
        // first update checks at once.
        _timeTick -= Engine::Time::deltaTime();
        if (_timeTick > 0.0f) {
            return;
        }
        _timeTick = 1.0f;
        if (now < endTime) {
            _isShining = true;
            // Starts past the last entry, so the first pass below can choose any of them.
            _sprInfoIndex = static_cast<int>(sprInfos.size());
            _setSliderShown(true);
        }
        return;
    }
    const int left = endTime - now;
    Engine::CanvasGroup* group = _canvasCtrl.get();
    if (left <= 0) {
        _isShining = false;
        if (group != nullptr) {
            group->alpha = 0.0f;
        }
        _setSliderShown(false);
        return;
    }
    const float a = static_cast<float>(left) / 1000.0f;
    float alpha = 1.0f;
    if (a < _realShineTime) {
        if (a >= shineTime) {
            // The lead-in at the slow speed: with the defaults, alpha falls from 1 at 4 seconds
            // left to 0 at 3, where the other branch takes over at 0.
            const int d = static_cast<int>(std::floor((_realShineTime - a) * shineSpeedMin * 1000.0f)) % 2000;
            alpha = static_cast<float>(std::abs(d - 1000)) / 1000.0f;
        } else {
            // The speed at this moment; its mean with the final speed, times a, is the number of
            // fades left. At 1.5 seconds left s is 2, giving 3.75 fades, so e is 1750 and alpha
            // 0.25. At 0 left it is 0.
            const float s = shineSpeedMax - (a / shineTime) * (shineSpeedMax - shineSpeedMin);
            const int e = static_cast<int>(std::floor(a * (shineSpeedMax + s) / 2.0f * 1000.0f)) % 2000;
            alpha = e < 1000 ? static_cast<float>(e) / 1000.0f : static_cast<float>(2000 - e) / 1000.0f;
        }
    }
    if (group != nullptr) {
        group->alpha = alpha;
    }
    if (Engine::Slider* slider = leftTimeSlider.get()) {
        slider->SetMaxValue(static_cast<float>(timeMaxValue));
        slider->SetValue(static_cast<float>(left));
    }
    const float ratio = timeMaxValue > 0 ? static_cast<float>(left) / static_cast<float>(timeMaxValue) : 0.0f;
    // Steps down to the lowest entry whose fraction is still at or above the ratio, which relies
    // on the rising order. With entries at 0.3, 0.6 and 1.0 and half the time left, it stops at
    // 0.6.
    while (_sprInfoIndex > 0 && sprInfos[static_cast<size_t>(_sprInfoIndex - 1)].leftRatio >= ratio) {
        --_sprInfoIndex;
        const ImgSliderSpriteInfo& info = sprInfos[static_cast<size_t>(_sprInfoIndex)];
        if (Engine::Image* fill = imgSlider.get()) {
            fill->sprite = info.spr.get();
            fill->color = info.color;
        }
    }
}

} // namespace Game
