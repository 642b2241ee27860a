#pragma once
// The main screen's chapter page: shows the selected chapter, opens the chapter selection,
// settles the squad and launches a run of the shown chapter after paying its action points, and
// at its start offers to continue an interrupted run or abandon it.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "progression/MgrChapter.h"
#include "screens/campaign/chapter/ChapterStar.h"
#include "screens/economy/currency/CurrencyAcPoint.h"

#include <cstdint>

namespace Game {

class ChapterPage : public Engine::Component {
    QV_COMPONENT(ChapterPage, Engine::Component, "Game.ChapterPage")
    QV_FIELDS(imgIcon, txtName, txtMission, txtCost, chapterSelectPrefab, heroSelectPrefab, acPoint,
        chapterNewGuidePrefab, chapterStar)

public:
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<Engine::Graphic> txtName;
    // (stages completed, stage count)
    Engine::Ref<Engine::Graphic> txtMission;
    Engine::Ref<Engine::Graphic> txtCost;
    Engine::Ref<Engine::GameObject> chapterSelectPrefab;
    Engine::Ref<Engine::GameObject> heroSelectPrefab;
    Engine::Ref<CurrencyAcPoint> acPoint;
    // The new-chapter popup.
    Engine::Ref<Engine::GameObject> chapterNewGuidePrefab;
    Engine::Ref<ChapterStar> chapterStar;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // The play button: the squad first (every owned hero when there are five or fewer, else the
    // hero-selection popup), then the launch.
    void DoOpenChapter();
    // Pays the chapter's action points and opens it; short of points it offers the purchase
    // and pays nothing.
    void DoOpenChapter(const MgrChapter::ChapterTemplate& chapterTmpl);
    void DoOpenChapterSelect();

    // The continue alert's two answers.
    static void ContinueChapterPause(const MgrChapter::ChapterPauseData& data);
    // The interrupted run ends as aborted: its loot is not applied and nothing of it stays.
    static void AbandonChapterPause(const MgrChapter::ChapterPauseData& data);

    const MgrChapter::ChapterTemplate* chapterTmpl() const { return _chapterTmpl; }

private:
    void _showChapter();

    const MgrChapter::ChapterData* _chapterData = nullptr;
    const MgrChapter::ChapterTemplate* _chapterTmpl = nullptr;
    uint64_t _listener = 0;
    // Paid and launched: the page goes with the scene.
    bool _launching = false;
};

} // namespace Game
