/*
 * Drives the hero joins of a room from the draw of a hero to what the triggered join does with it.
 * Joins register with a manager, which on LogicBegan runs them in order and has each draw a hero;
 * a figure of that hero then waits until the join's conditions are met. The outcome depends on the
 * squad and the account: a skill offer, a revival, a new hero or a mere unlock. The revive and new
 * hero screens are also tested on their own. The tests share the run's generator, the awake
 * parameters and the mission parameters, so the fixtures set these before a join wakes.
 */
#include "account/MgrPlayer.h"
#include "battle/choice/SkillSelect.h"
#include "battle/join/HeroRevive.h"
#include "battle/join/MissionRandJoin.h"
#include "battle/join/MissionRandJoinMgr.h"
#include "battle/join/NewHero.h"
#include "battle/mission/MissionAwakeParam.h"
#include "battle/mission/MissionManager.h"
#include "battle/room/RoomParam.h"
#include "engine/Engine.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"
#include "hero/squad/PlayerController.h"
#include "skill/skill/Skill.h"
#include "support/AssetFiles.h"
#include "support/BattleSquad.h"
#include "support/CommitQueue.h"
#include "support/EngineTest.h"
#include "support/ProgressionTables.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace Game;

namespace {

// The run stands in the first room of its first stage, on the run generator alone.
void StartInRoomOne(uint32_t seed)
{
    // Clears the awake parameters last, so a RoomSeqId or JoinPlayerId set before this call is
    // lost. Tests set the room afterwards, when they create a join.
    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
    run.missionCount = 1;
    run.roomCount = 1;
    run.SetActiveRand(nullptr);
    run.rand->SetRandSeed(seed);
    MissionAwakeParam::getInstance()->Clear();
}

class MissionRandJoinTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, then the assets, then the seeded run, because the squad is
        // built on top of these.
        EngineTest::SetUp();
        UseAssets(TestSupport::DemoAssetsPath());
        StartInRoomOne(2024);
        squad = TestSupport::MakeBattleSquad(1, 100);
        Frames(1);
    }

    // A join object created in the room, its fields set before it wakes.
    MissionRandJoin* Join(int room, int orderId, bool perRoom, int unlock = 0)
    {
        // The room number has to be in the awake parameters before the object is activated. The
        // object stays inactive while its fields are filled, so the component wakes with its final
        // order and unlock hero instead of the defaults.
        MissionAwakeParam::getInstance()->SetParam(MissionAwakeParam::RoomSeqId, room);
        Engine::GameObject* obj = Engine::GameObject::Create("Join");
        obj->SetActive(false);
        MissionRandJoin* join = obj->AddComponent<MissionRandJoin>();
        join->orderId = orderId;
        join->isRoomOrderId = perRoom;
        join->unlockPlayerId = unlock;
        obj->SetActive(true);
        return join;
    }

    // Bound when the fixture is constructed, thus before SetUp runs; the reference stays usable
    // throughout the test because the run object is a singleton.
    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
    PlayerController* squad = nullptr;
};

TEST_F(MissionRandJoinTest, ARoomDrawsEveryCandidateOnceBeforeAnyRepeatWhichIsNotRecorded)
{
    // Seven ids are offered and five stay: the second 2 is dropped as a duplicate, and 6 comes
    // when 1, 2, 3, 4 and 5 already fill the list.
    MissionRandJoinMgr& mgr = *MissionRandJoinMgr::getInstance();
    for (const int id : {1, 2, 3, 2, 4, 5, 6}) {
        mgr.AddRandPlayerId(id);
    }
    EXPECT_EQ(mgr.randPlayerIdList(), (std::vector<int>{1, 2, 3, 4, 5}));
    // The seed serves as the room id too, so each pass starts with a room that has drawn nothing
    // yet while the candidate list stays the same.
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        GameRandom g;
        g.SetRandSeed(seed);
        std::set<int> drawn;
        for (int i = 0; i < 5; ++i) {
            // The set swallows repeats, so a size of 5 after five draws means that no hero came
            // twice.
            drawn.insert(mgr.RandRoomPlayerId(static_cast<int>(seed), g));
        }
        EXPECT_EQ(drawn.size(), 5u);
        // All drawn: one draw over the whole list, the room's set unchanged.
        GameRandom probe = g;
        // The probe is a copy of the generator, so its one Range(0, 4) foretells the index into
        // the five candidates. Equal seeds afterwards show that the sixth draw took exactly one
        // step, with no redraws for heroes already drawn.
        const int expected = mgr.randPlayerIdList()[static_cast<size_t>(probe.Range(0, 4))];
        EXPECT_EQ(mgr.RandRoomPlayerId(static_cast<int>(seed), g), expected);
        EXPECT_EQ(g.randSeed(), probe.randSeed());
    }
}

TEST_F(MissionRandJoinTest, JoinsOutsideRoomsPrepareFirstByOrderThenRoomJoinsAndAGapStopsNothing)
{
    // Registration is deliberately out of order, and a second function claims order 0. That one is
    // logged and refused, which is why -1 is missing from the result.
    MissionRandJoinMgr& mgr = *MissionRandJoinMgr::getInstance();
    std::vector<int> order;
    mgr.AddRoomInitFunc(2000, [&] { order.push_back(2000); });
    mgr.AddInitFunc(3, [&] { order.push_back(3); });
    mgr.AddRoomInitFunc(1000, [&] { order.push_back(1000); });
    mgr.AddInitFunc(0, [&] { order.push_back(0); });
    mgr.AddInitFunc(0, [&] { order.push_back(-1); });
    EXPECT_TRUE(log.Contains("MissionRandJoin orderId 0 repeated"));
    mgr.LogicBegan();
    // A second start must run nothing again: the expected list holds each order once. Orders 1 and
    // 2 are not registered, yet 3 still runs after 0, and the room joins 1000 and 2000 follow the
    // others although 2000 was added first.
    mgr.LogicBegan();
    EXPECT_EQ(order, (std::vector<int>{0, 3, 1000, 2000}));
}

TEST_F(MissionRandJoinTest, TheSameSeedPlacesTheSameHeroAndAResumedJoinStillDrawsItsGenerator)
{
    // Hero 3 is not owned: it waits to join whatever the draw.
    std::vector<uint32_t> after;
    for (const bool resumed : {false, true}) {
        // Both passes start from the same seed and fresh room parameters, so the resumed flag is
        // the one difference between them.
        run.rand->SetRandSeed(77);
        GameGlobalParam::getInstance()->roomParams = std::make_shared<RoomParam>();
        GameGlobalParam::getInstance()->roomParams->roomSeqId = 1;
        // Room 1 with order 0 counted per room gives the real order 1000, the number that ends the
        // key stored below.
        MissionRandJoin* join = Join(1, 0, true, 3);
        if (resumed) {
            // Marks the join as already done in this room. It has to be in place before
            // LogicBeganIfAny, where the join decides whether to place its figure.
            GameGlobalParam::getInstance()->roomParams->SetStrParam(1, "MissionRandJoin_1000", 1);
        }
        MissionRandJoinMgr::LogicBeganIfAny();
        // The generator's state is kept after each pass. A resumed join that skipped its draw
        // would leave another state here, and later draws of the run would differ from those of an
        // uninterrupted one.
        after.push_back(run.rand->randSeed());
        EXPECT_EQ(join->joinPlayer() == nullptr, resumed);
        if (!resumed) {
            EXPECT_EQ(join->GetJoinPlayerId(), 3);
            EXPECT_EQ(join->realOrderId(), 1000);
        }
        // The stage ends: its objects and its manager go.
        Engine::Destroy(join->gameObject());
        // The manager goes with its registered orders and drawn heroes; if it stayed, the second
        // pass would register order 1000 a second time.
        Engine::Destroy(MissionRandJoinMgr::getInstance()->gameObject());
        Frames(1);
    }
    EXPECT_EQ(after[0], after[1]);
}

// Writes its own assets instead of using the demo ones, because the demo holds no skills of a
// single hero and the revive screen needs several for hero 2.
class HeroReviveTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        const std::filesystem::path root = saveDir() / "assets";
        TestSupport::WriteProgressionTables(root);
        // Collects the offers as JSON list entries, with a comma before each one but the first.
        // The five skills belong to hero 2 and weigh 2 each.
        std::string offers;
        for (const std::string name : {"A", "B", "C", "D", "E"}) {
            TestSupport::WriteAsset(root, "Skills/" + name + ".asset",
                R"({"type":"Skill.SkillTemplate","skillName":")" + name + R"(","skillIcon":3,"playerTmplId":2})");
            offers += std::string(offers.empty() ? "" : ",") + R"({"weight":2,"skillPath":"Skills/)" + name + R"("})";
        }
        TestSupport::WriteAsset(root, "Skills/Other.asset", R"({"type":"Skill.SkillTemplate","skillName":"Other","playerTmplId":1})");
        // The skill of hero 1 weighs 50 against 10 for the other five together, so a draw that
        // ignored the hero would very likely show it. The test thereby exercises the filter and
        // not luck.
        TestSupport::WriteAsset(root, "Offers/Revive.json", R"({"skills":[)" + offers + R"(,{"weight":50,"skillPath":"Skills/Other"}]})");
        UseAssets(root);
        GameLogicGlobal::getInstance()->SetActiveRand(nullptr);
        // Hero 2 is in the run's roster, as a fallen hero stays.
        squad = TestSupport::MakeBattleSquad(2, 100);
        Frames(1);
    }
    PlayerController* squad = nullptr;
};

TEST_F(HeroReviveTest, TheReviveScreenShowsDifferentSkillsOfTheHeroAndGrantsNone)
{
    // The config path and the three cards are set while the object is inactive, so they are in
    // place when the screen wakes.
    Engine::GameObject* obj = Engine::GameObject::Create("HeroRevive");
    obj->SetActive(false);
    HeroRevive* revive = obj->AddComponent<HeroRevive>();
    revive->skillRandomConfigPath = "Offers/Revive";
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject* card = Engine::GameObject::Create("Card" + std::to_string(i));
        card->transform()->SetParent(obj->transform(), false);
        revive->skillComps.emplace_back(card->AddComponent<SkillSelectNode>());
    }
    obj->SetActive(true);
    const size_t skillsBefore = PlayerManager::getInstance()->skills().size();
    // A leftover value that differs from the shown hero: the screen has to reset it to 0, or a
    // later reader would still find hero 5.
    MissionAwakeParam::getInstance()->SetParam(MissionAwakeParam::JoinPlayerId, 5);
    revive->ShowHeroRevive(2);
    EXPECT_EQ(MissionAwakeParam::getInstance()->GetParam(MissionAwakeParam::JoinPlayerId), 0);
    EXPECT_TRUE(squad->IsGameLocked());
    // Collects the paths of the shown skills; three cards yielding three paths means no skill is
    // shown twice.
    std::set<std::string> shown;
    for (const auto& card : revive->skillComps) {
        ASSERT_NE(card->showSkill, nullptr);
        EXPECT_EQ(card->showSkill->playerTmplId, 2);
        shown.insert(card->showSkill->skillPath);
    }
    EXPECT_EQ(shown.size(), 3u);
    // The log line shows that the skill of hero 1 was considered and turned down for hero 2.
    EXPECT_TRUE(log.Contains("player 1 not match show player 2"));
    revive->ShowHeroRevive(3); // ignored while one is shown
    EXPECT_EQ(revive->showPlayerId(), 2);
    // Closing has to release the lock taken by ShowHeroRevive, and the unchanged skill count shows
    // that the cards were for display.
    revive->DoClose();
    EXPECT_FALSE(squad->IsGameLocked());
    EXPECT_EQ(PlayerManager::getInstance()->skills().size(), skillsBefore);
}

TEST_F(HeroReviveTest, TheNewHeroScreenTakesItsHeroOnceAndClosesUnlocked)
{
    Engine::GameObject* obj = Engine::GameObject::Create("NewHero");
    obj->SetActive(false);
    NewHero* screen = obj->AddComponent<NewHero>();
    obj->SetActive(true);
    MissionAwakeParam::getInstance()->SetParam(MissionAwakeParam::JoinPlayerId, 3);
    screen->ShowHero(3);
    // A skill offer checking its conditions next is not limited to hero 3.
    EXPECT_EQ(MissionAwakeParam::getInstance()->GetParam(MissionAwakeParam::JoinPlayerId), 0);
    EXPECT_TRUE(obj->activeSelf());
    EXPECT_TRUE(squad->IsGameLocked());
    // A second hero is ignored while the first is on screen, so hero 3 stays.
    screen->ShowHero(2);
    EXPECT_EQ(screen->showPlayerId(), 3);
    // The reference reads null once the screen is destroyed. isCanMultUse is left at its default
    // here, so closing ends the object, which is seen one frame later.
    const Engine::Ref<NewHero> ref(screen);
    screen->DoClose();
    EXPECT_FALSE(squad->IsGameLocked());
    Frames(1);
    EXPECT_EQ(ref.get(), nullptr); // not for multiple use
}

// What a triggered join does, by what the squad and the account hold.
struct JoinCase {
    // Becomes the suffix of the test's name, so it must be unique among the cases and made of
    // letters, digits or underscores.
    const char* name;
    std::vector<int> roster; // heroes of the run, all owned by the account
    int fallen;              // a hero of the roster that fell before the join, or 0
    int unlock;              // the join's unlockPlayerId (not owned by the account)
    int want;                // the hero whose join object triggers
    std::vector<int> extra;  // candidates listed beyond the roster (other joins' unlock heroes)
    // NewHeroJoins and UnlockOnly show the same new hero screen and both open the hero for the
    // account. They differ in the battle: the first adds a roster entry and a body, the second
    // neither.
    enum Outcome { SkillOffer, Revive, NewHeroJoins, UnlockOnly } outcome;
};

// GoogleTest finds this by argument lookup and prints the case's name on failure instead of the
// raw bytes of the struct.
void PrintTo(const JoinCase& c, std::ostream* os) { *os << c.name; }

class JoinOutcomeTest : public TestSupport::EngineTest, public ::testing::WithParamInterface<JoinCase> {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::DemoAssetsPath());
        StartInRoomOne(99);
        // Parameters 7 and 21 to 23 must start at 0: a leftover 7 would trigger the joins early,
        // and a leftover 21, 22 or 23 would fake an outcome.
        Mission::MissionManager::getInstance()->Clear();
        // Held commits stay in the queue, where the test later reads which heroes were opened.
        TestSupport::HoldCommits();
        squad = TestSupport::MakeBattleSquad(0, 100);
        PlayerManager& roster = *PlayerManager::getInstance();
        for (const int id : GetParam().roster) {
            // A hero is opened in the account first, then its roster entry is created from the
            // account's record. The squad starts with no heroes, so the case's roster alone
            // decides who fights.
            PlayerData data = MgrPlayer::CreatePlayerData(id);
            MgrPlayer::getInstance()->OpenPlayer(data);
                const PlayerData* owned = MgrPlayer::getInstance()->GetPlayerData(id);
            ASSERT_NE(owned, nullptr);
            roster.AddPlayer(PlayerInfo::Create(*owned, false));
        }
        Frames(1);
    }

    // The screens and the offer the join objects name.
    void MakeScreens()
    {
        // Has to run before Join, which hands these three pointers to the join objects.
        Engine::GameObject* offer = Engine::GameObject::Create("Offer");
        offer->SetActive(false);
        skillView = offer->AddComponent<SkillSelect>();
        skillView->isCanMultUse = true;
        offer->SetActive(true);
        Engine::GameObject* fresh = Engine::GameObject::Create("NewHero");
        fresh->SetActive(false);
        newHero = fresh->AddComponent<NewHero>();
        newHero->isCanMultUse = true;
        fresh->SetActive(true);
        Engine::GameObject* back = Engine::GameObject::Create("HeroRevive");
        back->SetActive(false);
        revive = back->AddComponent<HeroRevive>();
        revive->isCanMultUse = true;
        back->SetActive(true);
    }

    // A join object of room 1 that triggers on mission parameter 7; each outcome sets its own
    // parameter (21 offer, 22 new hero, 23 revive).
    MissionRandJoin* Join(int orderId, int unlock)
    {
        MissionAwakeParam::getInstance()->SetParam(MissionAwakeParam::RoomSeqId, 1);
        Engine::GameObject* obj = Engine::GameObject::Create("Join" + std::to_string(orderId));
        obj->SetActive(false);
        MissionRandJoin* join = obj->AddComponent<MissionRandJoin>();
        join->orderId = orderId;
        join->unlockPlayerId = unlock;
        // The condition is met once the test sets mission parameter 7 to 1, so the moment of the
        // trigger is in the test's hands.
        TriggerCondition when;
        when.conditionType = TriggerCondition::Type_MissionParam;
        when.param = 7;
        when.value = 1;
        join->conditions = std::vector<TriggerCondition>{when};
        // Builds a list with one operation that writes 1 to the given mission parameter. Each view
        // gets its own parameter, so the parameters tell afterwards which path the join took.
        const auto sets = [](int param) {
            TriggerOperation op;
            op.operationType = TriggerOperation::Type_MissionParam;
            op.param = param;
            op.value = 1;
            return std::vector<TriggerOperation>{op};
        };
        join->skillViewOperation = sets(21);
        join->newHeroViewOperation = sets(22);
        join->heroReviveViewOperation = sets(23);
        join->skillView.Reset(skillView);
        join->newHeroView.Reset(newHero);
        join->heroReviveView.Reset(revive);
        obj->SetActive(true);
        return join;
    }

    // Returns a list rather than one body, so that a wrongly added second body of a hero shows up.
    // Entries whose object is gone, or which have no hero data yet, are skipped.
    std::vector<Engine::GameObject*> Bodies(int heroId) const
    {
        std::vector<Engine::GameObject*> out;
        for (const auto& ref : squad->activePlayers) {
            const PlayerCtrl* body = ref.get() != nullptr ? ref.get()->GetComponent<PlayerCtrl>() : nullptr;
            if (body != nullptr && body->logic.info != nullptr && body->logic.info->tmplId == heroId) {
                out.push_back(ref.get());
            }
        }
        return out;
    }
    static int Param(int key) { return Mission::MissionManager::getInstance()->GetMissionParam(key); }

    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
    PlayerController* squad = nullptr;
    SkillSelect* skillView = nullptr;
    NewHero* newHero = nullptr;
    HeroRevive* revive = nullptr;
};

TEST_P(JoinOutcomeTest, ATriggeredJoinOffersRevivesJoinsOrOnlyUnlocks)
{
    const JoinCase& c = GetParam();
    if (c.fallen > 0) {
        // The damage far exceeds the hero's health. Its body leaves the battle, but its roster
        // entry stays with no health left: hero 2 is still found at index 1. That combination is
        // what the join has to recognise as fallen.
        const std::vector<Engine::GameObject*> bodies = Bodies(c.fallen);
        ASSERT_EQ(bodies.size(), 1u);
        PlayerController::OnPlayerDamage(bodies[0], 1e6f, 0, 0);
        Frames(1);
        ASSERT_TRUE(Bodies(c.fallen).empty());
        ASSERT_LE(PlayerManager::getInstance()->GetPlayers()[static_cast<size_t>(c.fallen - 1)]->hp, 0);
    }
    MakeScreens();
    // As many join objects as the room can tell apart: one of them draws the wanted hero.
    std::vector<MissionRandJoin*> joins;
    // Without an unlock hero, a roster of {1, 2} gets two joins; a room repeats no hero before all
    // are drawn, so one of them holds the wanted one. With an unlock hero a single join is enough,
    // as that hero waits whatever the draw.
    const size_t count = c.unlock > 0 ? 1 : c.roster.size();
    for (size_t i = 0; i < count; ++i) {
        joins.push_back(Join(static_cast<int>(i), c.unlock));
    }
    // Must come before the draw. In the last case 7 and 8 are added to roster heroes 1, 2, 3 and
    // unlock hero 4: six ids for a list that keeps five.
    for (const int id : c.extra) {
        MissionRandJoinMgr::getInstance()->AddRandPlayerId(id);
    }
    // Here the joins draw and place their figures; the join hero and the figure are read after
    // this call.
    MissionRandJoinMgr::LogicBeganIfAny();
    const auto it = std::find_if(joins.begin(), joins.end(), [&](const MissionRandJoin* j) { return j->GetJoinPlayerId() == c.want; });
    ASSERT_NE(it, joins.end());
    MissionRandJoin* join = *it;
    ASSERT_NE(join->joinPlayer(), nullptr);
    // Taken before the trigger, so the test can see afterwards that the figure was destroyed.
    const Engine::Ref<Engine::GameObject> figure(join->joinPlayer());
    // Only the wanted one triggers: the others wait on another parameter.
    for (MissionRandJoin* other : joins) {
        if (other != join) {
            (*other->conditions)[0].param = 8;
        }
    }
    // The roster can hold empty slots, so entries are counted and the size is not used.
    const size_t rosterBefore = std::count_if(PlayerManager::getInstance()->GetPlayers().begin(),
        PlayerManager::getInstance()->GetPlayers().end(), [](const auto& p) { return p != nullptr; });
    Mission::MissionManager::getInstance()->SetMissionParam(7, 1);
    Seconds(0.4);

    EXPECT_EQ(figure.get(), nullptr) << "the waiting figure goes in every case";
    EXPECT_EQ(Param(21), c.outcome == JoinCase::SkillOffer ? 1 : 0);
    EXPECT_EQ(Param(22), c.outcome == JoinCase::NewHeroJoins || c.outcome == JoinCase::UnlockOnly ? 1 : 0);
    EXPECT_EQ(Param(23), c.outcome == JoinCase::Revive ? 1 : 0);
    // The demo holds no skills of a single hero: the offer opens for the hero and has nothing to show.
    EXPECT_EQ(log.Contains("offers no skill"), c.outcome == JoinCase::SkillOffer);
    // A screen that was not used keeps 0, so this also shows that no second screen opened beside
    // the expected one.
    EXPECT_EQ(newHero->showPlayerId(), c.outcome == JoinCase::NewHeroJoins || c.outcome == JoinCase::UnlockOnly ? c.want : 0);
    EXPECT_EQ(revive->showPlayerId(), c.outcome == JoinCase::Revive ? c.want : 0);
    EXPECT_EQ(skillView->skillPlayerFilter, c.outcome == JoinCase::SkillOffer ? c.want : 0);
    // One body at most: no second one for a hero already fighting, none for an unlock only.
    const std::vector<Engine::GameObject*> bodies = Bodies(c.want);
    // Asserted rather than expected, because the revive branch below reads bodies[0].
    ASSERT_EQ(bodies.size(), c.outcome == JoinCase::UnlockOnly ? 0u : 1u);
    const auto& roster = PlayerManager::getInstance()->GetPlayers();
    const size_t rosterAfter = std::count_if(roster.begin(), roster.end(), [](const auto& p) { return p != nullptr; });
    EXPECT_EQ(rosterAfter, rosterBefore + (c.outcome == JoinCase::NewHeroJoins ? 1u : 0u));
    // Health is checked on the body and in the roster entry, where hero 2 sits at index 1; both
    // must be full, and the unchanged roster count shows that the old entry was reused.
    if (c.outcome == JoinCase::Revive) {
        const PlayerInfo& back = *bodies[0]->GetComponent<PlayerCtrl>()->logic.info;
        EXPECT_GT(back.hp, 0);
        EXPECT_EQ(back.hp, back.GetMaxHp());
        EXPECT_EQ(roster[static_cast<size_t>(c.want - 1)]->hp, back.GetMaxHp());
    }
    // A hero new to the account is opened for it and committed once; owned heroes are not.
    EXPECT_NE(MgrPlayer::getInstance()->GetPlayerData(c.want), nullptr);
    // Gathers the parameters of the queued hero openings and passes over other actions. Comparing
    // the whole list catches a double commit too: unlocking hero 3 must give exactly one entry,
    // [3].
    std::vector<Engine::Json> opened;
    for (const Engine::Json& action : TestSupport::QueuedCommitActions()) {
        if (action.value("funcName", "") == "Chapter_OpenHero") {
            opened.push_back(action["funcParams"]);
        }
    }
    EXPECT_EQ(opened, c.unlock > 0 ? std::vector<Engine::Json>{Engine::Json::array({c.want})} : std::vector<Engine::Json>{});
}

// The first two cases differ in hero 2 having fallen. The last two unlock a hero the account
// lacks: with candidates 1, 2 and 3 it joins the squad, while with the list filled up to five it
// is only unlocked.
INSTANTIATE_TEST_SUITE_P(Outcomes, JoinOutcomeTest,
    ::testing::Values(JoinCase{"AHeroAlreadyFightingGetsAnOfferAndNoSecondBody", {1, 2}, 0, 0, 1, {}, JoinCase::SkillOffer},
        JoinCase{"AFallenHeroComesBackAtFullHealthWithTheReviveScreen", {1, 2}, 2, 0, 2, {}, JoinCase::Revive},
        JoinCase{"AHeroNewToTheAccountJoinsAndIsCommittedOnce", {1, 2}, 0, 3, 3, {}, JoinCase::NewHeroJoins},
        JoinCase{"FiveCandidatesLeaveAnUnownedHeroOnlyUnlocked", {1, 2, 3}, 0, 4, 4, {7, 8}, JoinCase::UnlockOnly}),
    [](const ::testing::TestParamInfo<JoinCase>& info) { return std::string(info.param.name); });

} // namespace
