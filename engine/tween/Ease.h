#pragma once
// Easing curves from 0 to 1. Every curve gives exactly 0 at t = 0 and exactly 1 at t = 1.
// The default ease of a tween is OutQuad; the back curves take an overshoot (1.70158 unless set).
namespace Engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

class EaseCurve {
public:
    static constexpr Ease kDefault = Ease::OutQuad;
    static constexpr float kDefaultOvershoot = 1.70158f;
    static float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);
};

} // namespace Engine
