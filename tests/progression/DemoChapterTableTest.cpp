#include "engine/Engine.h"
#include "framework/run/GameLogicGlobal.h"
#include "progression/ExtraDropMgr.h"
#include "progression/ForceStageDropMgr.h"
#include "progression/MgrChapter.h"
#include "support/EngineTest.h"

using namespace Game;

namespace {

class DemoChapterTableTest : public TestSupport::EngineTest {};

TEST_F(DemoChapterTableTest, TheDemoChaptersNameStagesAndScenesThatExist)
{
    UseAssets(TestSupport::DemoAssetsPath());
    MgrChapter& chapters = *MgrChapter::getInstance();
    EXPECT_EQ(chapters.maxChapterId(), 2);
    EXPECT_GT(chapters.guideChapterCompleteFuncId(), 0);
    for (const int id : {1, 2, MgrChapter::GuideChapterId}) {
        const MgrChapter::ChapterTemplate* tmpl = chapters.GetChapterTemplate(id);
        ASSERT_NE(tmpl, nullptr) << id;
        for (const auto& stage : tmpl->stages) {
            EXPECT_TRUE(Engine::Resources::LoadText(stage.configPath).has_value()) << stage.configPath;
        }
        EXPECT_TRUE(Engine::Resources::Locate("Scenes/" + tmpl->sceneName, {".scene"}).has_value()) << tmpl->sceneName;
        // Forced drops name stages of their own chapter.
        ExtraDropMgr::getInstance()->Clear();
        for (const ExtraDropTemplate& drop : tmpl->extraDrops) {
            ExtraDropMgr::getInstance()->SetExtraDropTemplate(std::make_shared<ExtraDropTemplate>(drop));
        }
        ForceStageDropMgr::InitializeForceStageDrop(tmpl->forceStageDropId);
        EXPECT_LE(GameLogicGlobal::getInstance()->forceStageDrops.size(), tmpl->stages.size()) << id;
    }
    EXPECT_FALSE(log.ContainsAt(Engine::LogLevel::Error, ""));
}

} // namespace
