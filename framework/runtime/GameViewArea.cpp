/*
 * Decides which watched renderers count as in view by projecting the battle camera's screen onto
 * the ground and testing object positions against that outline. Watch lists a reporter, installs
 * the end-of-frame hook the first time and applies the view at once. The hook then runs
 * UpdateView, which drops dead reporters, computes one outline and applies it to the rest. The
 * list, its working copy and the hook id live in one static state.
 */
#include "framework/runtime/GameViewArea.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/runtime/GameVisible.h"

#include <algorithm>
#include <vector>

namespace Utility {

namespace {

struct Watching {
    std::vector<Engine::Ref<GameVisible>> reporters;
    // The pass walks this copy (kept, so a frame allocates nothing).
    std::vector<Engine::Ref<GameVisible>> pass;
    // Zero until the first Watch installs the hook, which Unwatch leaves in place even when the
    // list becomes empty.
    int hook = 0;
};

Watching& State()
{
    static Watching state;
    return state;
}

void ApplyView(GameVisible& reporter, const std::optional<GameViewArea::Outline>& view)
{
    Engine::Renderer* renderer = reporter.gameObject()->GetComponent<Engine::Renderer>();
    if (renderer == nullptr) {
        return;
    }
    // The test takes the object's position, not the renderer's extent, so a large object goes out
    // of view once its position leaves the outline.
    renderer->SetInView(!view || GameViewArea::Contains(*view, reporter.transform()->position()));
}

} // namespace

const Engine::Camera* GameViewArea::BattleCamera()
{
    if (const Engine::Camera* main = Engine::Camera::main()) {
        return main;
    }
    for (const Engine::Camera* camera : Engine::FindObjectsOfType<Engine::Camera>()) {
        if (camera->isActiveAndEnabled() && !camera->targetTexture) {
            return camera;
        }
    }
    return nullptr;
}

GameViewArea::Outline GameViewArea::Footprint(const Engine::Camera& camera)
{
    const float w = static_cast<float>(camera.pixelWidth());
    const float h = static_cast<float>(camera.pixelHeight());
    const Outline screen{Engine::Vector3(0, 0, 0), Engine::Vector3(w, 0, 0), Engine::Vector3(w, h, 0), Engine::Vector3(0, h, 0)};
    Outline corners{};
    for (size_t i = 0; i < screen.size(); ++i) {
        const Engine::Ray ray = camera.ScreenPointToRay(screen[i]);
        float distance = camera.farClipPlane;
        // A level or rising ray does not meet the ground ahead, so its corner is put at the far
        // clip distance. For a falling ray, origin height 10 and direction y -0.5 give 10 / 0.5 =
        // 20 along the ray, capped by the far plane.
        if (ray.direction.y < -1e-4f) {
            distance = std::min(distance, -ray.origin.y / ray.direction.y);
        }
        corners[i] = ray.GetPoint(distance);
    }
    return corners;
}

std::optional<GameViewArea::Outline> GameViewArea::Current()
{
    const Engine::Camera* camera = BattleCamera();
    if (camera == nullptr) {
        return std::nullopt;
    }
    return Footprint(*camera);
}

bool GameViewArea::Contains(const Outline& outline, const Engine::Vector3& point)
{
    // Convex: the point lies on the same side of every edge (either winding).
    bool left = false;
    bool right = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Engine::Vector3& a = outline[i];
        const Engine::Vector3& b = outline[(i + 1) % outline.size()];
        // For the edge (0,0) to (10,0) in x and z, the point (5,3) gives 10 * 3 - 0 * 5 = 30 and
        // (5,-3) gives -30. A point on the edge gives 0 and sets neither flag, which is why
        // borders count as inside.
        const float cross = (b.x - a.x) * (point.z - a.z) - (b.z - a.z) * (point.x - a.x);
        left = left || cross > 0.0f;
        right = right || cross < 0.0f;
    }
    return !(left && right);
}

void GameViewArea::Watch(GameVisible* reporter)
{
    if (reporter == nullptr) {
        return;
    }
    Watching& s = State();
    if (s.hook == 0) {
        s.hook = Engine::Runtime::AddHook(Engine::HookPhase::EndOfFrame, [] { UpdateView(); });
    }
    const auto known = std::find_if(s.reporters.begin(), s.reporters.end(),
        [reporter](const Engine::Ref<GameVisible>& r) { return r.get() == reporter; });
    // Watching twice adds no second entry, but the view is still applied again.
    if (known == s.reporters.end()) {
        s.reporters.emplace_back(reporter);
    }
    // Seen or not from the moment it appears, not only from the end of the frame.
    ApplyView(*reporter, Current());
}

void GameViewArea::Unwatch(GameVisible* reporter)
{
    std::erase_if(State().reporters,
        [reporter](const Engine::Ref<GameVisible>& r) { return r.get() == nullptr || r.get() == reporter; });
}

void GameViewArea::UpdateView()
{
    Watching& s = State();
    std::erase_if(s.reporters, [](const Engine::Ref<GameVisible>& r) { return r.get() == nullptr; });
    if (s.reporters.empty()) {
        return;
    }
    const std::optional<Outline> view = Current();
    // A report may enable or disable other reporters: walk a copy.
    s.pass.assign(s.reporters.begin(), s.reporters.end());
    for (const Engine::Ref<GameVisible>& entry : s.pass) {
        // Checked again because an earlier report in this pass may have destroyed the object.
        if (GameVisible* reporter = entry.get()) {
            ApplyView(*reporter, view);
        }
    }
}

} // namespace Utility
