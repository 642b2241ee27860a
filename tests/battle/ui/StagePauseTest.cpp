/*
 * Tests the pause view over a squad of two heroes: it locks the battle and stops game time, lists
 * the run's skills by hero, and is left through resume or through home. Open instantiates the view
 * from its template and runs one frame, after which the lock is held and the list is built. Skills
 * therefore have to be added before Open. The layout of a single hero row is tested apart from the
 * view, by handing skills straight to the row component.
 */
#include "battle/ui/StagePause.h"
#include "battle/ui/StagePauseHeroComp.h"
#include "battle/ui/StagePauseSkillComp.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "framework/ui/MainCanvas.h"
#include "framework/ui/StageAlert.h"
#include "hero/roster/PlayerManager.h"
#include "hero/squad/PlayerController.h"
#include "progression/MgrChapter.h"
#include "skill/skill/Skill.h"
#include "support/SquadScene.h"

#include <deque>
#include <memory>

using namespace Engine;

namespace {

class StagePauseTest : public TestSupport::SquadScene {
protected:
    void SetUp() override
    {
        SquadScene::SetUp();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<Game::MainCanvas>();
        Build(2);
    }

    // Hero id 0 marks a skill of the whole team. The skill is registered with PlayerManager, which
    // is where the view finds it.
    std::shared_ptr<Skill::Skill> AddSkill(int heroId, int icon, int level = 1)
    {
        Skill::SkillTemplate& t = _tmpls.emplace_back();
        t.skillIcon = icon;
        t.groupLevel = level;
        auto skill = std::make_shared<Skill::Skill>(t);
        skill->playerTmplId = heroId;
        PlayerManager::getInstance()->AddSkill(skill);
        return skill;
    }

    Game::StagePause* Open()
    {
        GameObject* tmpl = Resources::LoadTemplate("Battle/UI/StagePause");
        // Created under the MainCanvas object from SetUp. The returned component belongs to the
        // scene, so the pointer is good only until the view is destroyed.
        GameObject* view = Game::MainCanvas::GameInstantiate(tmpl, canvas->transform());
        Frames(1);
        return view->GetComponent<Game::StagePause>();
    }

    GameObject* canvas = nullptr;
    // A deque because appending at its end does not move existing elements: references to earlier
    // templates stay valid as more skills are added.
    std::deque<Skill::SkillTemplate> _tmpls;
};

TEST_F(StagePauseTest, HoldsTheBattleAndListsTheRunSkillsTeamFirstThenByHero)
{
    // Added out of order, with hero 2 first, so that the list has to group and sort. Skills of the
    // same hero keep the order they were added in: 4 before 5.
    AddSkill(2, 4);
    AddSkill(0, 1);
    AddSkill(1, 2, 3);
    AddSkill(2, 5);
    AddSkill(1, 0); // no icon: not listed
    Game::StagePause* pause = Open();
    EXPECT_TRUE(squad->IsGameLocked());
    EXPECT_EQ(Time::timeScale(), 0.0f);

    const RectTransform* content = pause->skillList->content.get();
    ASSERT_EQ(content->transform()->childCount(), 3);
    // Adds up the heights of the rows above. Each row starts at minus that sum, since y falls
    // going down, and the final sum must equal the height of the content.
    float top = 0.0f;
    const std::vector<std::vector<int>> icons = {{1}, {2}, {4, 5}};
    for (int r = 0; r < 3; ++r) {
        const auto* row = dynamic_cast<const RectTransform*>(content->transform()->GetChild(r));
        EXPECT_FLOAT_EQ(row->anchoredPosition().y, -top) << r;
        top += row->rect().height;
        const auto* comp = row->gameObject()->GetComponent<Game::StagePauseHeroComp>();
        const Transform* cells = comp->nodeSkill->transform();
        ASSERT_EQ(cells->childCount(), static_cast<int>(icons[static_cast<size_t>(r)].size())) << r;
        for (int k = 0; k < cells->childCount(); ++k) {
            const auto* cell = cells->GetChild(k)->gameObject()->GetComponent<Game::StagePauseSkillComp>();
            EXPECT_EQ(cell->skill()->skillIcon(), icons[static_cast<size_t>(r)][static_cast<size_t>(k)]);
            // The zero in front fits only because the icons used here have a single digit.
            EXPECT_EQ(Resources::PathOf(cell->imgIcon->sprite.get()),
                "SkillUI/jineng0" + std::to_string(cell->skill()->skillIcon()));
        }
    }
    EXPECT_FLOAT_EQ(content->rect().height, top);
    // The team row has no hero behind it: the fallback frame and no stars.
    const auto* team = content->transform()->GetChild(0)->gameObject()->GetComponent<Game::StagePauseHeroComp>();
    EXPECT_EQ(Resources::PathOf(team->imgQuality->sprite.get()), "MainScene/Hero/quality5");
    for (int r = 0; r < 3; ++r) {
        const auto* comp = content->transform()->GetChild(r)->gameObject()->GetComponent<Game::StagePauseHeroComp>();
        // In this set-up the row number equals the hero id, with 0 for the team, so it can serve
        // as the picture number.
        EXPECT_EQ(Resources::PathOf(comp->imgIcon->sprite.get()), "MainScene/Hero/player" + std::to_string(r)) << r;
    }
}

TEST_F(StagePauseTest, EightSkillsInThreeColumnsMakeThreeRowsAndTheBackgroundOnlyGrows)
{
    std::vector<std::shared_ptr<Skill::Skill>> skills;
    for (int i = 0; i < 8; ++i) {
        skills.push_back(std::make_shared<Skill::Skill>(_tmpls.emplace_back()));
    }
    // The first height is below what the rows need and the second above it.
    for (const float bgHeight : {200.0f, 600.0f}) {
        GameObject* row = Instantiate(Resources::LoadTemplate("Battle/UI/StagePauseHero"), canvas->transform(), false);
        auto* comp = row->GetComponent<Game::StagePauseHeroComp>();
        comp->skillCompSize = {120.0f, 140.0f};
        comp->skillCompBoundTop = {360.0f, 20.0f};
        auto* bg = dynamic_cast<RectTransform*>(comp->imgBg->transform());
        // The starting height, like the sizes above, must be set before Show, which lays the row
        // out from them.
        bg->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, bgHeight);
        comp->Show(1, skills);
        // Eight cells at three per row fill 3, 3 and 2, so three rows: 3 * 140 + 40 = 460. A
        // background of 200 grows to 460, one of 600 stays.
        EXPECT_FLOAT_EQ(bg->rect().height, std::max(bgHeight, 3 * 140.0f + 40.0f));
        const Transform* cells = comp->nodeSkill->transform();
        ASSERT_EQ(cells->childCount(), 8);
        // Cell 7: third row, second column.
        const auto* last = dynamic_cast<const RectTransform*>(cells->GetChild(7));
        // Columns are centred at 60, 180 and 300, so the second one is at 180. The y value is 210
        // - 280 - 70 = -140, the centre of the third row in a block 420 high that is centred on 0.
        EXPECT_FLOAT_EQ(last->anchoredPosition().x, 120.0f * 1.5f);
        EXPECT_FLOAT_EQ(last->anchoredPosition().y, 140.0f * 3 / 2 - 140.0f * 2 - 70.0f);
    }
}

TEST_F(StagePauseTest, ResumeWaitsForTheClosingAnimationInRealTime)
{
    Game::StagePause* pause = Open();
    const Ref<GameObject> view = pause->gameObject();
    pause->DoResume();
    // Game time stands still here, so the wait must run on real time. It ends between 0.6 s and
    // 0.9 s after DoResume.
    Seconds(0.6);
    EXPECT_TRUE(squad->IsGameLocked());
    ASSERT_NE(view.get(), nullptr);
    Seconds(0.3);
    EXPECT_FALSE(squad->IsGameLocked());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The lock is released first; the view itself reads as gone only after another frame.
    Frames(1);
    EXPECT_EQ(view.get(), nullptr);
}

TEST_F(StagePauseTest, AViewGoneDuringTheResumeWaitIsLeftAlone)
{
    Game::StagePause* pause = Open();
    pause->DoResume();
    // Enough to be inside the wait, so the view is destroyed while DoResume is still pending.
    Frames(2);
    Destroy(pause->gameObject());
    Seconds(1.0);
    // Nothing let go on its behalf: the lock it held went with it.
    EXPECT_TRUE(squad->IsGameLocked());
    // A resume that went on working on the destroyed view could show up as an error line in the
    // log.
    for (const auto& line : log.lines()) {
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
}

TEST_F(StagePauseTest, HomeAfterTheConfirmationOpensTheLoseViewAsAnExit)
{
    // Set to another value first, so that the Exit checked below must come from this flow.
    Game::MgrChapter::ChapterResultValue = Game::MgrChapter::ChapterResult_Abort;
    Game::StagePause* pause = Open();
    GameObject* lose = GameObject::Create("LoseView");
    lose->SetActive(false);
    pause->losePrefab = lose;
    const Ref<GameObject> view = pause->gameObject();

    pause->DoHome();
    Frames(1);
    auto* alert = canvas->GetComponentInChildren<Game::StageAlert>();
    ASSERT_NE(alert, nullptr);
    // DoHome only asks: until the alert is confirmed, the pause view keeps its lock.
    EXPECT_TRUE(squad->IsGameLocked());
    alert->DoOk();
    Frames(1);
    EXPECT_EQ(Game::MgrChapter::ChapterResultValue, Game::MgrChapter::ChapterResult_Exit);
    EXPECT_EQ(view.get(), nullptr);
    // The clone suffix shows that an instance of losePrefab was opened under the canvas, not the
    // object itself.
    EXPECT_NE(canvas->transform()->Find("LoseView(Clone)"), nullptr);
    EXPECT_FALSE(squad->IsGameLocked());
}

} // namespace
