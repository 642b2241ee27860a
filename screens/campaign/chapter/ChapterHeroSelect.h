#pragma once
// The hero-selection popup of a launch with more heroes than squad slots: the squad slots, the
// owned heroes in a grid, and the play button, which launches with at least one hero.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "framework/effect/GameShootEffect.h"
#include "progression/MgrChapter.h"
#include "screens/campaign/chapter/ChapterHeroSelectComp.h"

#include <optional>
#include <vector>

namespace Game {

class ChapterPage;

class ChapterHeroSelect : public Engine::Component {
    QV_COMPONENT(ChapterHeroSelect, Engine::Component, "Game.ChapterHeroSelect")
    QV_FIELDS(selectComps, heroList, heroCompPrefab, heroCompSize, txtCost, btOk, selectEffect, unSelectEffect)

public:
    static constexpr const char* ViewName = "ChapterHeroSelect";

    std::vector<Engine::Ref<ChapterHeroSelectComp>> selectComps;
    Engine::Ref<Engine::ScrollRect> heroList;
    Engine::Ref<Engine::GameObject> heroCompPrefab;
    // Tile pitch in x and y.
    Engine::Vector2 heroCompSize{0.0f, 0.0f};
    Engine::Ref<Engine::Graphic> txtCost;
    Engine::Ref<Engine::Button> btOk;
    std::optional<GameShootEffect> selectEffect;
    std::optional<GameShootEffect> unSelectEffect;

    static void DoShow(const Engine::GameObject* prefab, const MgrChapter::ChapterTemplate* chapterTmpl, ChapterPage* page);
    void DoPlay();
    void DoClose();

    const std::vector<Engine::Ref<ChapterHeroSelectComp>>& heroListComps() const { return _heroListComps; }

private:
    void _doShow(const MgrChapter::ChapterTemplate* chapterTmpl);
    void _onShow();
    void _doSelect(int heroId);
    void _doUnselect(int heroId);
    void _onClickSelectHero(int heroId, bool isSelect);
    void _onClickListHero(int heroId, bool isSelect);

    Engine::Ref<ChapterPage> _chapterPage;
    std::vector<Engine::Ref<ChapterHeroSelectComp>> _heroListComps;
    const MgrChapter::ChapterTemplate* _chapterTmpl = nullptr;
};

} // namespace Game
