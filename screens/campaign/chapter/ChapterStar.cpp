#include "screens/campaign/chapter/ChapterStar.h"

#include "engine/Time.h"

#include <algorithm>

namespace Game {

QV_REGISTER_TYPE(ChapterStar)

void ChapterStar::DoStarShow(int star)
{
    _target = std::clamp(star, 0, static_cast<int>(stars.size()));
    _shown = 0;
    _tick = 0.0f;
    for (const auto& node : stars) {
        if (Engine::GameObject* obj = node.get()) {
            obj->SetActive(false);
        }
    }
}

void ChapterStar::Update()
{
    if (_shown >= _target) {
        return;
    }
    _tick += Engine::Time::unscaledDeltaTime();
    while (_shown < _target && _tick >= starAppearInterval * static_cast<float>(_shown)) {
        if (Engine::GameObject* obj = stars[static_cast<size_t>(_shown)].get()) {
            obj->SetActive(true);
        }
        ++_shown;
    }
}

} // namespace Game
