#pragma once
// The hero page of the main screen: owned heroes in rows of tiles, then, under a title, the
// heroes still to unlock. It rebuilds when enabled and after the roster or the account is written.
#include "account/MgrData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "screens/campaign/hero/HeroOpendHorizontal.h"
#include "screens/campaign/hero/HeroUnlockHorizontal.h"

#include <vector>

namespace Game {

class HeroList : public Engine::Component {
    QV_COMPONENT(HeroList, Engine::Component, "Game.HeroList")
    QV_FIELDS(heroOpendPrefab, heroUnlockTitle, heroUnlockPrefab, scrollComp)

public:
    // Carries a HeroOpendHorizontal.
    Engine::Ref<Engine::GameObject> heroOpendPrefab;
    Engine::Ref<Engine::RectTransform> heroUnlockTitle;
    // Carries a HeroUnlockHorizontal.
    Engine::Ref<Engine::GameObject> heroUnlockPrefab;
    Engine::Ref<Engine::ScrollRect> scrollComp;

    void OnEnable() override;
    void OnDisable() override;

    const std::vector<Engine::Ref<HeroOpendHorizontal>>& heroOpenedComps() const { return _heroOpenedComps; }
    const std::vector<Engine::Ref<HeroUnlockHorizontal>>& heroUnlockComps() const { return _heroUnlockComps; }
    // Owned heroes in list order, then the others.
    static std::vector<int> OwnedOrder();
    static std::vector<int> LockedOrder();

private:
    void _doUpdate();

    std::vector<Engine::Ref<HeroOpendHorizontal>> _heroOpenedComps;
    std::vector<Engine::Ref<HeroUnlockHorizontal>> _heroUnlockComps;
    MgrData::ListenerId _playerListener = 0;
    MgrData::ListenerId _rootListener = 0;
};

} // namespace Game
