/*
 * Checks that the demo chapters refer to things that exist. It first loads the enemy prefabs and
 * collects the ids of the extra drops they can roll, then visits each chapter, looks up its stage
 * configs and scene, and sets up its forced stage drops. Those are matched against the collected
 * ids, because a forced drop hangs on an enemy's own roll. The drop manager and the run state are
 * singletons, so each chapter replaces what the one before it left there.
 */
#include "enemy/attack/EnemyAttack.h"
#include "engine/Engine.h"
#include "framework/run/GameLogicGlobal.h"
#include "progression/ExtraDropMgr.h"
#include "progression/ForceStageDropMgr.h"
#include "progression/MgrChapter.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <set>

using namespace Game;

namespace {

class DemoChapterTableTest : public TestSupport::EngineTest {};

TEST_F(DemoChapterTableTest, TheDemoChaptersNameStagesAndScenesThatExist)
{
    UseAssets(TestSupport::DemoAssetsPath());
    // The drop points the demo's enemies roll when they die.
    std::set<int> enemyDrops;
    const std::filesystem::path enemies = TestSupport::DemoAssetsPath() / "Battle" / "Enemies";
    for (const auto& file : std::filesystem::recursive_directory_iterator(enemies)) {
        if (file.path().extension() != ".prefab") {
            continue;
        }
        // Resource paths are relative to the asset folder, without extension and with forward
        // slashes, so a prefab x.prefab in the enemy folder is loaded as Battle/Enemies/x.
        const std::string path = std::filesystem::relative(file.path(), TestSupport::DemoAssetsPath()).replace_extension().generic_string();
        const Engine::GameObject* enemy = Engine::Resources::LoadTemplate(path);
        const EnemyAttack* attack = enemy != nullptr ? enemy->GetComponentInChildren<EnemyAttack>() : nullptr;
        // A prefab that did not load or has no EnemyAttack yields an empty list of the same type,
        // so it adds nothing. The conditional makes a temporary, which the range-for keeps alive
        // for the whole loop.
        for (const ExtraDropInfo& point : attack != nullptr ? attack->drop.extraDrops : decltype(attack->drop.extraDrops){}) {
            enemyDrops.insert(point.extraId);
        }
    }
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
            // The manager gets its own copy of the row and does not point into the chapter table.
            ExtraDropMgr::getInstance()->SetExtraDropTemplate(std::make_shared<ExtraDropTemplate>(drop));
        }
        ForceStageDropMgr::InitializeForceStageDrop(tmpl->forceStageDropId);
        // The outer list is indexed by stage, so more entries than stages would mean a drop forced
        // on a stage the chapter does not have.
        EXPECT_LE(GameLogicGlobal::getInstance()->forceStageDrops.size(), tmpl->stages.size()) << id;
        // A forced drop rides on the deaths of enemies that roll its template: with none it never falls.
        for (const auto& stage : GameLogicGlobal::getInstance()->forceStageDrops) {
            for (const auto& [withDropId, records] : stage) {
                EXPECT_EQ(enemyDrops.count(withDropId), 1u) << "chapter " << id << " forced drop rides on " << withDropId;
            }
        }
    }
    EXPECT_FALSE(log.ContainsAt(Engine::LogLevel::Error, ""));
}

} // namespace
