// A warm physics world allocates nothing when its crowd gathers where it never gathered before:
// cells and contact lists reaching new highs take room given up by others (counted by the
// alloc programs' operator new).
#include "alloc/CountingNew.h"
#include "support/EngineTest.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

#include <array>
#include <cmath>
#include <vector>

using namespace Engine;

namespace {

class ContactCount : public Component {
    QV_COMPONENT(ContactCount, Component, "Test.ContactCount")
public:
    int enters = 0;
    int exits = 0;
    void OnTriggerEnter(Collider*) override { ++enters; }
    void OnTriggerExit(Collider*) override { ++exits; }
};
QV_REGISTER_TYPE(ContactCount)

class PhysicsAllocationTest : public TestSupport::EngineTest {};

constexpr int kBulletLayer = 12;

} // namespace

TEST_F(PhysicsAllocationTest, ACrowdGatheringInNewPlacesAllocatesNothing)
{
    // Monsters on a 5 x 5 lattice 12 m apart, walls, walkers and 240 bullets.
    std::vector<GameObject*> monsters;
    for (int i = 0; i < 25; ++i) {
        GameObject* m = GameObject::Create("Monster");
        m->transform()->SetPosition({static_cast<float>(i % 5) * 12.0f, 0.0f, static_cast<float>(i / 5) * 12.0f});
        m->AddComponent<CapsuleCollider>()->SetRadius(1.5f);
        monsters.push_back(m);
    }
    for (int i = 0; i < 4; ++i) {
        GameObject* wall = GameObject::Create("Wall");
        wall->transform()->SetPosition({static_cast<float>(i) * 16.0f, 0.0f, 54.0f});
        wall->AddComponent<BoxCollider>()->SetSize({10.0f, 2.0f, 1.0f});
    }
    std::vector<CharacterController*> walkers;
    for (int i = 0; i < 6; ++i) {
        GameObject* w = GameObject::Create("Walker");
        w->transform()->SetPosition({static_cast<float>(i) * 9.0f, 0.0f, 50.0f});
        walkers.push_back(w->AddComponent<CharacterController>());
    }
    // Bullets pass through each other, as the game's do.
    Physics::IgnoreLayerCollision(kBulletLayer, kBulletLayer);
    std::vector<GameObject*> bullets;
    std::vector<ContactCount*> counts;
    for (int i = 0; i < 240; ++i) {
        GameObject* b = GameObject::Create("Bullet");
        b->SetLayer(kBulletLayer);
        auto* sphere = b->AddComponent<SphereCollider>();
        sphere->SetRadius(0.3f);
        sphere->SetIsTrigger(true);
        counts.push_back(b->AddComponent<ContactCount>());
        bullets.push_back(b);
    }

    // Each frame the bullets circle the monster they gather on (every one of them touching it),
    // a tenth are switched off and on as a pool takes and returns them, the walkers walk into
    // each other and the walls, and queries look around.
    std::array<Collider*, 512> found{};
    std::array<RaycastHit, 512> hits{};
    int frame = 0;
    // Bullet i circles the monster aim(i) gives.
    const auto play = [&](auto aim, int frames) {
        const Vector3 at = aim(size_t{0})->transform()->position();
        for (int f = 0; f < frames; ++f, ++frame) {
            for (size_t i = 0; i < bullets.size(); ++i) {
                const Vector3 around = aim(i)->transform()->position();
                const float a = static_cast<float>(i) * 0.7f + static_cast<float>(frame) * 0.05f;
                const float r = 0.4f + static_cast<float>(i % 7) * 0.3f;
                bullets[i]->transform()->SetPosition(around + Vector3(std::cos(a) * r, 0.0f, std::sin(a) * r));
                if ((i + static_cast<size_t>(frame)) % 10 == 0) {
                    bullets[i]->SetActive(!bullets[i]->activeSelf());
                }
            }
            for (size_t i = 0; i < walkers.size(); ++i) {
                const float a = static_cast<float>(frame) * 0.03f + static_cast<float>(i);
                walkers[i]->Move(Vector3(std::cos(a), 0.0f, std::sin(a)) * 0.4f);
            }
            Physics::OverlapSphereNonAlloc(at, 3.0f, found);
            Physics::RaycastNonAlloc(Ray(at - Vector3(30.0f, 0.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f)), hits, 60.0f);
            Frames(1);
        }
    };
    const auto on = [&](size_t m) { return [&, m](size_t) { return monsters[m]; }; };
    // Warm: the bullets spread over every monster, then gather on one.
    play([&](size_t i) { return monsters[i % monsters.size()]; }, 60);
    play(on(0), 60);

    const size_t before = g_allocations.load();
    int entersBefore = 0;
    for (const ContactCount* c : counts) {
        entersBefore += c->enters;
    }
    // They gather, long enough for every contact to begin, on monsters they never gathered on.
    for (const size_t m : {size_t{12}, size_t{24}, size_t{6}}) {
        play(on(m), 40);
    }
    EXPECT_EQ(g_allocations.load() - before, 0u);
    int enters = 0;
    for (const ContactCount* c : counts) {
        enters += c->enters;
    }
    // The frames did their work: the bullets met the new monsters.
    EXPECT_GT(enters - entersBefore, 3 * 200);
    Physics::IgnoreLayerCollision(kBulletLayer, kBulletLayer, false);
}
