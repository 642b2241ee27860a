/*
 * Checks which clip the animator picks from its flags, its speed and the clips a body has, and how
 * the appear phase ends without a clip of its own. Body builds an object with named clips and an
 * animator that is past appearing. A test sets flags, lets a frame run and reads currentAnimation.
 */
#include "enemy/anim/EnemyAnimator.h"
#include "enemy/move/EnemyRun.h"
#include "engine/Engine.h"
#include "engine/anim/AnimationInstancing.h"
#include "support/EngineTest.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class EnemyAnimatorTest : public TestSupport::EngineTest {
protected:
    // The clips go in before the animator is added. isAppear is cleared because a body that is
    // still appearing would not yet choose by the other flags; the test of the appear phase sets
    // it again.
    static EnemyAnimator* Body(const std::vector<std::string>& clipNames)
    {
        Engine::GameObject* body = Engine::GameObject::Create("Body");
        Engine::AnimationInstancing* clips = body->AddComponent<Engine::AnimationInstancing>();
        std::vector<Engine::InstancingClip> list;
        for (const std::string& name : clipNames) {
            Engine::InstancingClip clip;
            clip.name = name;
            clip.frameCount = 30;
            list.push_back(clip);
        }
        clips->clips = std::move(list);
        EnemyAnimator* animator = body->AddComponent<EnemyAnimator>();
        animator->isAppear = false;
        return animator;
    }
};

// Read from the top, the order is custom, dead, hurt, attack, then movement and idle. A clip that
// the body lacks falls back to another: attack without fight01 and running without run01 both end
// at idle01.
TEST_F(EnemyAnimatorTest, FlagsChooseTheClip)
{
    const std::vector<std::string> all = {"idle01", "walk01", "run01", "fight01", "fight03", "hurt01", "dead01", "dead02"};
    // One row sets its flags on a fresh body, so nothing carries over from the row before. The
    // text in what names the row when it fails.
    struct Case {
        std::string what;
        std::vector<std::string> clips;
        std::function<void(EnemyAnimator&)> set;
        std::string clip;
    };
    // The speed limits are exclusive: 0.1 still idles and 0.15 walks, 1.0 still walks and 1.1
    // runs. For deaths, style 2 asks for dead02, but hasDeadStyle set to false sends it back to
    // dead01 although the clip is there.
    const std::vector<Case> cases = {
        {"style 3", all, [](EnemyAnimator& a) { a.isAttack(true); a.attackStyle(3); }, "fight03"},
        {"no fight01", {"idle01", "walk01"}, [](EnemyAnimator& a) { a.isAttack(true); }, "idle01"},
        {"hurt beats attack", all, [](EnemyAnimator& a) { a.isAttack(true); a.isHurt(true); }, "hurt01"},
        {"dead beats hurt", all, [](EnemyAnimator& a) { a.isHurt(true); a.isDead = true; }, "dead01"},
        {"custom beats dead", all, [](EnemyAnimator& a) { a.isDead = true; a.customAnima("fight03"); }, "fight03"},
        {"knocked down", all, [](EnemyAnimator& a) { a.isDead = true; a.deadStyle = 2; }, "dead02"},
        {"knocked down without the clip", all,
            [](EnemyAnimator& a) { a.isDead = true; a.deadStyle = 2; a.hasDeadStyle = false; }, "dead01"},
        {"walk speed", all, [](EnemyAnimator& a) { a.runSpeed = 0.15f; }, "walk01"},
        {"run speed", all, [](EnemyAnimator& a) { a.runSpeed = 1.1f; }, "run01"},
        {"exactly 1 walks", all, [](EnemyAnimator& a) { a.runSpeed = 1.0f; }, "walk01"},
        {"exactly 0.1 idles", all, [](EnemyAnimator& a) { a.runSpeed = 0.1f; }, "idle01"},
        {"no move clips", {"idle01"}, [](EnemyAnimator& a) { a.runSpeed = 2.0f; }, "idle01"},
        {"waiting in attack stance", all, [](EnemyAnimator& a) { a.isAttack(true); a.isAttackWait(true); }, "idle01"},
    };
    for (const Case& c : cases) {
        EnemyAnimator* animator = Body(c.clips);
        c.set(*animator);
        // Makes the animator look at its flags on the very next frame instead of at its next
        // regular check, so one frame is enough.
        animator->ResetCheckTime();
        Frames(1);
        EXPECT_EQ(animator->currentAnimation(), c.clip) << c.what;
        Engine::Destroy(animator->gameObject());
    }
}

// With no clip there is no end event to finish the phase, so the animator has to clear isAppear
// itself, or the enemy would go on appearing for good.
TEST_F(EnemyAnimatorTest, WithoutAnAppearClipTheAppearPhaseEndsByItself)
{
    EnemyAnimator* animator = Body({"idle01"});
    animator->isAppear = true;
    Engine::GameObject* root = Engine::GameObject::Create("Root");
    animator->transform()->SetParent(root->transform());
    root->transform()->SetPosition(Engine::Vector3(2.0f, 0.0f, 3.0f));
    // Added after the root has been moved, so the born position must be the root's new place and
    // not the origin where the body was made.
    EnemyRun* run = animator->gameObject()->AddComponent<EnemyRun>();
    Frames(2);
    EXPECT_FALSE(animator->isAppear);
    EXPECT_EQ(run->bornPosition(), Engine::Vector3(2.0f, 0.0f, 3.0f));
    EXPECT_EQ(animator->currentAnimation(), "idle01");
}

} // namespace
