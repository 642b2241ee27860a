/*
 * Checks the picture App::BattlePicture draws of a live scene as SVG text. The test builds a small
 * battle by hand (floor, wall, door, enemy, hero, pet, bullet and camera), lets one frame run,
 * renders, and looks for exact fragments of the result. World x runs across the page and world z
 * up it, so what lies ahead has a negative y. As fragments are matched as plain text, the order of
 * attributes and the two decimals count too.
 */
#include "app/BattlePicture.h"
#include "battle/room/RoomDoor.h"
#include "enemy/attack/EnemyAttack.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/pet/PetCtrl.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

class BattlePictureTest : public TestSupport::EngineTest {
protected:
    // The size is the full extent, centred on the position: the ground's 12 at x 0 spans -6 to 6,
    // which is where its rectangle starts below.
    static Engine::GameObject* Box(const char* name, int layer, Engine::Vector3 at, Engine::Vector3 size)
    {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->SetLayer(layer);
        object->transform()->SetPosition(at);
        object->AddComponent<Engine::BoxCollider>()->SetSize(size);
        return object;
    }
    static bool Has(const std::string& svg, const std::string& text) { return svg.find(text) != std::string::npos; }
};

TEST_F(BattlePictureTest, ShowsTheRoomAndItsUnitsFromAbove)
{
    Engine::GameObject* eye = Engine::GameObject::Create("BattleCamera");
    eye->transform()->SetPosition({0.0f, 14.0f, -6.0f});
    eye->transform()->SetRotation(Engine::Math::Euler(65.0f, 0.0f, 0.0f));
    eye->AddComponent<Engine::Camera>();
    Box("Ground", 8, {0.0f, -0.5f, 10.0f}, {12.0f, 1.0f, 20.0f});
    Box("Wall", 9, {-6.5f, 1.0f, 10.0f}, {1.0f, 3.0f, 20.0f});
    // It shares the wall's layer, so its own fill colour has to come from the RoomDoor component.
    Box("Door", 9, {0.0f, 1.0f, 20.0f}, {4.0f, 3.0f, 0.5f})->AddComponent<Game::RoomDoor>();
    Engine::GameObject* grunt = Engine::GameObject::Create("Grunt");
    grunt->transform()->SetPosition({2.0f, 0.0f, 6.0f});
    EnemyAttack* brain = grunt->AddComponent<EnemyAttack>();
    brain->info.maxHealth = 100.0f;
    brain->info.health = 25.0f;
    Engine::GameObject* hero = Engine::GameObject::Create("Hero");
    hero->transform()->SetPosition({-1.0f, 0.0f, 3.0f});
    auto info = std::make_shared<Game::PlayerInfo>();
    info->tmplId = 3;
    info->maxHp = 200;
    info->hp = 100;
    hero->AddComponent<Game::PlayerCtrl>()->logic.info = info;
    Engine::MarkPersistent(hero); // objects kept across loads are seen too
    Engine::GameObject* pet = Engine::GameObject::Create("Pet");
    pet->transform()->SetPosition({-2.0f, 0.0f, 3.0f});
    // A reference into the component, so the lines below fill in the pet's own record; the hero is
    // handed a shared one instead.
    Game::PetData& petInfo = pet->AddComponent<Game::PetCtrl>()->logic.info;
    petInfo.initialized = true;
    petInfo.maxHp = 100;
    petInfo.hp = 40;
    Engine::GameObject* shot = Engine::GameObject::Create("Shot");
    shot->SetLayer(12);
    shot->transform()->SetPosition({1.0f, 0.5f, 4.0f});
    Engine::GameObject::Create("Shell")->transform()->SetParent(shot->transform()); // part of the same bullet
    Frames(1);

    // Taken before the first render: drawing must add no log line, and a second drawing of the
    // same frame must give the same text.
    const size_t logged = log.lines().size();
    const std::string svg = App::BattlePicture::Render();
    EXPECT_EQ(App::BattlePicture::Render(), svg);
    EXPECT_EQ(log.lines().size(), logged);
    // Up the page is +z: a box's top edge is at minus its far z.
    EXPECT_TRUE(Has(svg, "<rect x=\"-6.00\" y=\"-20.00\" width=\"12.00\" height=\"20.00\" fill=\"#c9b99a\"/>")) << svg;
    EXPECT_TRUE(Has(svg, "<rect x=\"-7.00\" y=\"-20.00\" width=\"1.00\" height=\"20.00\" fill=\"#555555\"/>")) << svg;
    // Centred on z 20 and 0.5 deep, the door reaches z 20.25, a little past the end of the ground.
    EXPECT_TRUE(Has(svg, "<rect x=\"-2.00\" y=\"-20.25\" width=\"4.00\" height=\"0.50\" fill=\"#8b5a2b\"/>")) << svg;
    EXPECT_TRUE(Has(svg, "<circle cx=\"2.00\" cy=\"-6.00\" r=\"0.50\" fill=\"#d23a2f\"><title>Grunt</title>")) << svg;
    // The three bars agree on a full width of 1.20: 25 of 100 gives 0.30, the hero's 100 of 200
    // gives 0.60 and the pet's 40 of 100 gives 0.48.
    EXPECT_TRUE(Has(svg, "width=\"0.30\" height=\"0.18\" fill=\"#7bd15a\"")) << svg; // a quarter of its health
    EXPECT_TRUE(Has(svg, "<circle cx=\"-1.00\" cy=\"-3.00\" r=\"0.50\" fill=\"#2f6fd6\"><title>hero 3</title>")) << svg;
    EXPECT_TRUE(Has(svg, "width=\"0.60\" height=\"0.18\" fill=\"#4fc3f7\"")) << svg;
    EXPECT_TRUE(Has(svg, "<circle cx=\"-2.00\" cy=\"-3.00\" r=\"0.30\" fill=\"#a05cd6\"><title>pet Pet</title>")) << svg;
    EXPECT_TRUE(Has(svg, "width=\"0.48\" height=\"0.18\" fill=\"#4fc3f7\"")) << svg; // 40 % of its health
    EXPECT_TRUE(Has(svg, "<circle cx=\"1.00\" cy=\"-4.00\" r=\"0.15\"")) << svg;
    // The child object must not be titled as if it were a second bullet.
    EXPECT_EQ(svg.find("<title>Shell</title>"), std::string::npos);
    // The camera's view of the ground, near edge first.
    EXPECT_TRUE(Has(svg, "<polygon points=")) << svg;

    // A frame passes between the destroy and the next render, so the picture is taken once the
    // camera is gone; it must then say so rather than fail.
    Engine::Destroy(eye);
    Frames(1);
    EXPECT_TRUE(Has(App::BattlePicture::Render(), "no camera in this scene"));
}

} // namespace
