#include "account/MgrPlayer.h"
#include "battle/solo/RoomSoloScene.h"
#include "battle/solo/RoomSoloStage.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "screens/campaign/hero/HeroMain.h"
#include "support/HeroScreenTest.h"

#include <fstream>
#include <sstream>

using namespace Game;

namespace {

class SoloTrialTest : public TestSupport::HeroScreenTest {
protected:
    std::string Bytes(const std::string& name) const
    {
        std::ifstream in(saveDir() / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool WaitScene(const std::string& name, int frames = 600)
    {
        for (int i = 0; i < frames; ++i) {
            if (Engine::SceneManager::GetActiveScene().name() == name) {
                Frames(2);
                return true;
            }
            Frames(1);
        }
        return false;
    }
};

TEST_F(SoloTrialTest, TheStepThatAppliesIsTheHighestReachedOnePlusAShareOfTheAttack)
{
    using Step = RoomSoloScene::RoomEnhanceConfig;
    const std::vector<Step> steps{{1000, 50}, {2000, 120}, {2000, 999}};
    EXPECT_EQ(RoomSoloScene::HpEnhanceFor(steps, 0.1f, 999), 0);
    EXPECT_EQ(RoomSoloScene::HpEnhanceFor(steps, 0.1f, 1500), 50 + 150);
    // Of equal thresholds the first one counts.
    EXPECT_EQ(RoomSoloScene::HpEnhanceFor(steps, 0.1f, 2500), 120 + 250);
    EXPECT_EQ(RoomSoloScene::HpEnhanceFor(steps, 1e30f, 2500), INT32_MAX);
}

TEST_F(SoloTrialTest, ATrialLeavesTheSavedRunAsItWasAndBringsTheHeroDetailBack)
{
    for (const char* file : {"chapterPause", "chapterPauseSeedSelled", "chapterPauseTiny"}) {
        std::filesystem::copy_file(TestSupport::FixturesPath() / "saves" / "InterruptedRun" / file, saveDir() / file);
    }
    const std::string pause = Bytes("chapterPause");
    const std::string tiny = Bytes("chapterPauseTiny");
    Own({1});
    EnterMainScene();
    const int progress = MgrChapter::getInstance()->GetChapterData(1) != nullptr
        ? MgrChapter::getInstance()->GetChapterData(1)->missionCompleteAmount
        : -1;
    HeroMain* main = OpenHeroMain(1);
    main->DoShowPageStar();
    const uint32_t seed = GameLogicGlobal::getInstance()->missionRandSeed;
    ASSERT_TRUE(Press(Secondary(HeroMain::ViewName), "PageStar/BtnTry"));
    ASSERT_TRUE(WaitScene("SoloScene"));
    EXPECT_TRUE(log.Contains("RoomSoloScene try hero 1"));
    EXPECT_EQ(RoomSoloScene::soloHeroId, 0);
    EXPECT_NE(GameLogicGlobal::getInstance()->missionRandSeed, seed);
    // Hero 1's attack (40) reaches the first step: 50 + floor(0.5 * 40).
    EXPECT_EQ(GameGlobalParam::getInstance()->monsterHpEnhance, 70);
    Seconds(8);
    EXPECT_TRUE(log.Contains("Room 1 active"));
    EXPECT_EQ(Bytes("chapterPause"), pause);
    EXPECT_EQ(Bytes("chapterPauseTiny"), tiny);

    ASSERT_TRUE(Press(Find("Canvas/SoloTop"), "BtnQuit"));
    ASSERT_TRUE(WaitScene("MainScene"));
    Frames(3);
    Engine::GameObject* back = Secondary(HeroMain::ViewName);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->activeInHierarchy());
    EXPECT_EQ(back->GetComponent<HeroMain>()->heroId(), 1);
    EXPECT_EQ(TextAt(back, "TxtName"), "Ranger");
    EXPECT_EQ(Bytes("chapterPause"), pause);
    EXPECT_EQ(Bytes("chapterPauseTiny"), tiny);
    const int after = MgrChapter::getInstance()->GetChapterData(1) != nullptr
        ? MgrChapter::getInstance()->GetChapterData(1)->missionCompleteAmount
        : -1;
    EXPECT_EQ(after, progress);
}

} // namespace
