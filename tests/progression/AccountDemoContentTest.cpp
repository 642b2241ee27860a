/*
 * Loads the shipped demo tables for the account, heroes, equipment and guide through their
 * managers, and follows the references between them: hero to star upgrade and origin, origin to
 * the icons of its sources, equipment to its type. Loading happens on access, so the closing
 * checks for a quit request and logged errors come after the managers have been used.
 */
#include "account/MgrPlayer.h"
#include "account/MgrRoot.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/ui/Sprite.h"
#include "guide/MgrGuide.h"
#include "progression/MgrEquip.h"
#include "progression/MgrHero.h"
#include "progression/MgrHeroOrigin.h"
#include "support/EngineTest.h"

namespace {

class AccountDemoContentTest : public TestSupport::EngineTest {};

TEST_F(AccountDemoContentTest, ShippedAccountHeroAndEquipmentTablesLoad)
{
    UseAssets(TestSupport::DemoAssetsPath());
    EXPECT_GT(Game::MgrRoot::getInstance()->rootTmpl.acPointAddTime, 0);
    Game::MgrHero* heroes = Game::MgrHero::getInstance();
    ASSERT_GE(heroes->heroIdMax(), 3);
    // Hero ids must run from 1 to the maximum without a gap, since a missing id fails the test.
    for (int32_t id = 1; id <= heroes->heroIdMax(); ++id) {
        const Game::MgrHero::HeroTemplate* hero = heroes->GetHeroTemplate(id);
        ASSERT_NE(hero, nullptr) << id;
        EXPECT_NE(hero->upgradeStarTmpl, nullptr) << id;
        const Game::MgrHeroOrigin::HeroOriginTemplate* origin =
            Game::MgrHeroOrigin::getInstance()->GetHeroOriginTemplate(hero->originId);
        ASSERT_NE(origin, nullptr) << id;
        // Each place the hero is found in shows its picture.
        for (const Game::MgrHeroOrigin::HeroSourceTemplate* source : origin->sourceTmpls) {
            ASSERT_NE(source, nullptr) << id;
            EXPECT_NE(Engine::Resources::Load<Engine::Sprite>(source->iconPath), nullptr) << source->iconPath;
        }
    }
    EXPECT_NE(Game::MgrPlayer::getInstance()->GetPlayerData(1), nullptr);
    Game::MgrEquip* equip = Game::MgrEquip::getInstance();
    for (const int32_t id : {101, 201, 301, 401, 501}) {
        const Game::MgrEquip::EquipTemplate* tmpl = equip->GetEquipTemplate(id);
        ASSERT_NE(tmpl, nullptr) << id;
        EXPECT_NE(equip->GetEquipTypeTemplate(tmpl->type), nullptr) << id;
        // A maximum above 1 means that equipment of quality 1 can be upgraded at least once.
        EXPECT_GT(tmpl->GetQualityMaxLevel(1), 1) << id;
    }
    // The result is dropped on purpose of the call alone: it makes the guide read its sequences
    // before the checks below.
    Game::MgrGuide::getInstance()->guideSequences();
    EXPECT_FALSE(Engine::Application::quitRequested());
    EXPECT_FALSE(log.ContainsAt(Engine::LogLevel::Error, ""));
}

} // namespace
