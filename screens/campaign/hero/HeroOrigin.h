#pragma once
// The popup listing where a hero can be found, one entry per source of the hero's origin.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/MgrHeroOrigin.h"

namespace Game {

class HeroOrigin : public Engine::Component {
    QV_COMPONENT(HeroOrigin, Engine::Component, "Game.HeroOrigin")
    QV_FIELDS(imgBg, txtDesc, heroSourcePrefab, heroSourceNode)

public:
    static constexpr const char* ViewName = "HeroOrigin";

    Engine::Ref<Engine::Image> imgBg;
    Engine::Ref<Engine::Graphic> txtDesc;
    // Carries a HeroSource.
    Engine::Ref<Engine::GameObject> heroSourcePrefab;
    Engine::Ref<Engine::RectTransform> heroSourceNode;

    // Opens the popup from its template for a hero's origin.
    static void Open(const Engine::GameObject* prefab, int heroId);
    void Show(int originId);
    void DoClose();
};

} // namespace Game
