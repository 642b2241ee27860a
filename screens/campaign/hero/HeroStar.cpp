#include "screens/campaign/hero/HeroStar.h"

namespace Game {

QV_REGISTER_TYPE(HeroStar)

void HeroStar::SetStar(int value)
{
    _star = value;
    for (size_t i = 0; i < stars.size(); ++i) {
        if (Engine::GameObject* obj = stars[i].get()) {
            obj->SetActive(static_cast<int>(i) < value);
        }
    }
}

} // namespace Game
