/*
 * Loads demo shot skills by path, adds each to a squad of two and asks both heroes' guns which
 * bullet template their current buffs select. Removing the skill must bring the plain bullet back.
 */
#include "framework/config/ResLoader.h"
#include "hero/attack/LogicPlayerAttackBullet.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/buff/PlayerBuffs.h"
#include "hero/roster/PlayerManager.h"
#include "skill/skill/Skill.h"
#include "support/SquadScene.h"

#include <string>

namespace {

class DemoGunTest : public TestSupport::SquadScene {
protected:
    // Asks the gun without firing. A gun with no template gives an empty string, so the comparison
    // fails with a readable message instead of reading through null.
    std::string BulletOf(int index) const
    {
        const Game::PlayerCtrl& hero = Hero(index);
        const auto* action = hero.gameObject()->GetComponent<Game::LogicPlayerAttackBullet>();
        const Engine::GameObject* tmpl = action->gun.BulletTemplate(hero.logic.info->buffs.get());
        return tmpl != nullptr ? tmpl->name() : std::string();
    }
};

TEST_F(DemoGunTest, ShotSkillsSwitchTheDemoGunsToTheirOtherBulletsWhileTheyLast)
{
    Build(2);
    struct Case {
        const char* skill;
        const char* bullet;
    };
    const Case cases[] = {
        {"Skills/DemoHomingShot", "HomingBullet"},
        {"Skills/DemoLobShot", "LobGrenade"},
        {"Skills/DemoBeamShot", "LaserBeam"},
    };
    for (const Case& c : cases) {
        const auto skill = Game::ResLoader::LoadSkill(c.skill);
        ASSERT_NE(skill, nullptr) << c.skill;
        PlayerManager::DoSkillAdd(skill);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(BulletOf(i), c.bullet) << c.skill << " " << i;
        }
        // Removed before the next case, so no two skills compete for the gun's bullet.
        PlayerManager::DoSkillRemove(skill);
        EXPECT_EQ(BulletOf(0), "Straight") << c.skill;
    }
}

} // namespace
