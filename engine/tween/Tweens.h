#pragma once
// Making tweens. Each returns a handle (see Tween.h) whose target is the transform or widget it
// moves, so it dies with it. Values run from what they are when the tween starts to the end
// given; the default ease is OutQuad.
#include "engine/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace Engine {

class Transform;
class RectTransform;
class CanvasGroup;
class Graphic;
class Slider;

enum class RotateMode {
    Fast,          // the shortest way round
    FastBeyond360, // the Euler angles move as numbers: -360 about z is a full turn
};

enum class PathType { Linear, CatmullRom };

class Tweens {
public:
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
    static Tween ToInt(std::function<int()> getter, std::function<void(int)> setter, int endValue, float duration);
    static Tween ToVector(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue, float duration);

    static Tween Move(Transform* t, const Vector3& end, float duration, bool snapping = false);
    static Tween MoveX(Transform* t, float end, float duration);
    static Tween MoveY(Transform* t, float end, float duration);
    static Tween MoveZ(Transform* t, float end, float duration);
    static Tween LocalMove(Transform* t, const Vector3& end, float duration, bool snapping = false);
    static Tween LocalMoveX(Transform* t, float end, float duration);
    static Tween LocalMoveY(Transform* t, float end, float duration);
    static Tween LocalMoveZ(Transform* t, float end, float duration);
    static Tween AnchorPos(RectTransform* t, const Vector2& end, float duration, bool snapping = false);
    static Tween AnchorPosX(RectTransform* t, float end, float duration, bool snapping = false);
    static Tween AnchorPosY(RectTransform* t, float end, float duration, bool snapping = false);
    static Tween SizeDelta(RectTransform* t, const Vector2& end, float duration);
    static Tween Rotate(Transform* t, const Vector3& endEuler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform* t, const Vector3& endEuler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween Scale(Transform* t, const Vector3& end, float duration);
    static Tween Scale(Transform* t, float end, float duration);
    // Shakes the local rotation by `punch` degrees, swinging `vibrato` times and fading out,
    // back to where it began; elasticity (0..1) scales the swings to the other side.
    static Tween PunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    static Tween PunchScale(Transform* t, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    // Moves along a path from where the object is through the points at an even speed; the
    // curve is sampled `resolution` times per segment. Local: the points are local positions.
    static Tween Path(Transform* t, std::vector<Vector3> points, float duration, PathType type = PathType::CatmullRom,
        bool local = false, int resolution = 10);
    static Tween Fade(CanvasGroup* group, float endAlpha, float duration);
    static Tween Fade(Graphic* graphic, float endAlpha, float duration);
    static Tween Color(Graphic* graphic, const Engine::Color& end, float duration);
    static Tween Value(Slider* slider, float end, float duration);

    static Sequence CreateSequence();

    // Ends every tween made on the target (completing them first when asked); returns how many.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    // Tweens running on their own (parts of sequences are counted with their sequence).
    static int ActiveCount();
};

} // namespace Engine
