/*
 * Checks how guide records linked by prevId become sequences, which special function is in force
 * as guides close, how closed guides are saved, and when the bag condition holds. The tests read
 * the tables of the "account" fixture through the MgrGuide singleton. Persistence is tested by
 * closing guides in a child process and asking again in this one.
 */
#include "guide/MgrGuide.h"

#include "account/MgrPlayer.h"
#include "progression/MgrEquip.h"
#include "progression/MgrEquipData.h"
#include "support/ContentTest.h"

using Game::MgrGuide;

namespace {

class MgrGuideTest : public TestSupport::ContentTest {
protected:
    MgrGuideTest() : ContentTest("account") {}
};

// Guides 2 and 3 both name guide 1 as their predecessor. Guide 2 comes first and joins the
// sequence; guide 3 is reported and left out, but keeps its link back to guide 1.
TEST_F(MgrGuideTest, SequencesFollowTheFirstSuccessorAndReportBrokenLinks)
{
    MgrGuide* guide = MgrGuide::getInstance();
    const auto& seqs = guide->guideSequences();
    ASSERT_EQ(seqs.size(), 2u);
    const auto& first = seqs.at(1).seqList;
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1]->id, 2);
    EXPECT_TRUE(log.Contains("guide template 1 has duplicate next tempalte 3/2"));
    EXPECT_TRUE(log.Contains("guide template 4 prev tempalte 99 not exist"));
    EXPECT_EQ(guide->GetGuideTemplate(3)->prevTmpl, guide->GetGuideTemplate(1));
}

TEST_F(MgrGuideTest, SpecialFunctionsTakeEffectOneAfterAnotherAndClosedGuidesPersist)
{
    ASSERT_TRUE(TestSupport::RunInChildProcess([this] {
        MgrGuide* guide = MgrGuide::getInstance();
        using Sp = MgrGuide::SpecialFuncTemplate;
        EXPECT_EQ(guide->GetGuideSpecialFuncTmpl(Sp::Tp_HeroListTop)->param, 4);
        EXPECT_EQ(guide->GetGuideSpecialFuncTmpl(Sp::Tp_DismantleHide), nullptr);
        // Closing guide 3 ends the first setting, param 4, and the next one, param 2, takes over
        // until guide 32 closes. After that no setting is left.
        guide->DoGuideClosed(3);
        EXPECT_EQ(guide->GetGuideSpecialFuncTmpl(Sp::Tp_HeroListTop)->param, 2);
        guide->DoGuideClosed(32);
        EXPECT_EQ(guide->GetGuideSpecialFuncTmpl(Sp::Tp_HeroListTop), nullptr);
        Frames(1);
    }));
    MgrGuide* guide = MgrGuide::getInstance();
    EXPECT_TRUE(guide->IsGuideClosed(3));
    EXPECT_TRUE(guide->IsGuideClosed(32));
    // Guide 3 is bit 2 of word 0, value 4. Guide 31 would be bit 30 of that word, which is clear.
    EXPECT_FALSE(guide->IsGuideClosed(31));
    EXPECT_FALSE(guide->IsGuideClosed(0));
    // 32 is bit 0 of word 1.
    EXPECT_EQ(ReadSave("data/guide")["saveObj"]["closedGuide"], Engine::Json::parse("[4, 1]"));
}

} // namespace

namespace {

TEST_F(MgrGuideTest, APieceInTheBagIsTheConditionOfAGuideToWearOne)
{
    using Cond = MgrGuide::GuideTemplate::GuideCondition;
    const std::optional<std::vector<Cond>> inBag{{Cond{MgrGuide::GuideTemplate::Tp_EquipInBag, 0}}};
    MgrGuide* guide = MgrGuide::getInstance();
    EXPECT_FALSE(guide->IsConditionMatch(inBag));
    Game::MgrPlayer::getInstance()->OpenPlayer(Game::MgrPlayer::CreatePlayerData(1));
    // Creating the piece is enough to put it in the bag.
    const auto piece = Game::MgrEquipData::getInstance()->CreateEquipData(*Game::MgrEquip::getInstance()->GetEquipTemplate(1), 1, 1);
    EXPECT_TRUE(guide->IsConditionMatch(inBag));
    // Worn, it is no longer in the bag.
    Game::MgrEquipData::getInstance()->DoEquipToPlayer(*piece, 1);
    EXPECT_FALSE(guide->IsConditionMatch(inBag));
}

} // namespace
