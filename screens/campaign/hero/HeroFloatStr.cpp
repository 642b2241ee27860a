#include "screens/campaign/hero/HeroFloatStr.h"

#include "engine/Time.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/ui/GameUI.h"

namespace Game {

QV_REGISTER_TYPE(HeroFloatStr)

void HeroFloatStr::DoShow(const std::string& str) { Utility::GameUI::SetText(txtStr.get(), std::nullopt, str); }

// Fetched texts come back from the pool enabled again: their time starts over.
void HeroFloatStr::OnEnable() { _timeCount = 0.0f; }

void HeroFloatStr::FixedUpdate()
{
    _timeCount += Engine::Time::fixedUnscaledDeltaTime();
    if (_timeCount >= lastTime) {
        Utility::GameObjectPool::Return(gameObject());
    }
}

} // namespace Game
