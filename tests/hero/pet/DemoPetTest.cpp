#include "engine/Engine.h"
#include "engine/Input.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/pet/LogicPet.h"
#include "hero/squad/PlayerController.h"
#include "support/SquadScene.h"

namespace {

class DemoPetTest : public TestSupport::SquadScene {};

TEST_F(DemoPetTest, TheShotgunHerosPetKeepsUpWithTheSquad)
{
    Build(3);
    ASSERT_EQ(squad->activePets.size(), 1u);
    ASSERT_EQ(Hero(2).logic.info->tmplId, 3);
    const Engine::GameObject* pet = nullptr;
    for (const Game::LogicPet* p : squad->activePets) {
        if (p->info.player == &Hero(2).logic) {
            pet = p->gameObject.get();
        }
    }
    ASSERT_NE(pet, nullptr);
    const Engine::Transform* owner = Hero(2).transform();
    Engine::Input::TouchDown(0, {540, 960});
    Frames(1);
    Engine::Input::TouchMove(0, {840, 960});
    Seconds(1.0);
    EXPECT_GT(owner->position().x, 20.0f);
    EXPECT_LT(Engine::Math::Distance(pet->transform()->position(), owner->position()), 5.0f);
    Engine::Input::TouchUp(0);
    Seconds(2.0);
    EXPECT_LT(Engine::Math::Distance(pet->transform()->position(), owner->position()), 2.0f);
}

} // namespace
