// A warm frame allocates nothing: heap allocations are counted through the alloc programs'
// operator new, in a test program of its own so the count sees only this scene.
#include "alloc/CountingNew.h"
#include "support/EngineTest.h"

#include "engine/ObjectStorage.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <vector>

using namespace Engine;

namespace {

class Busy : public Component {
    QV_COMPONENT(Busy, Component, "Test.Busy")
public:
    int calls = 0;
    void Start() override { ++calls; }
    void FixedUpdate() override { ++calls; }
    void Update() override { ++calls; }
    void LateUpdate() override { ++calls; }
    void OnGUI() override { ++calls; }
};
QV_REGISTER_TYPE(Busy)

// Switches a pooled object on and off every frame, as a pool's take and return do.
class Toggler : public Component {
    QV_COMPONENT(Toggler, Component, "Test.Toggler")
public:
    Ref<GameObject> target;
    void Update() override { target->SetActive(!target->activeSelf()); }
};
QV_REGISTER_TYPE(Toggler)

Routine EveryKindOfWait(int* laps)
{
    while (true) {
        co_await NextFrame{};
        co_await WaitForFixedUpdate{};
        co_await WaitForEndOfFrame{};
        co_await WaitForSeconds{0.01f};
        co_await WaitForSecondsRealtime{0.01f};
        ++*laps;
    }
}

Task<> Polling(int* laps)
{
    while (true) {
        co_await Delay{10};
        co_await NextFrameAsync{};
        ++*laps;
    }
}

class WarmFrameAllocationTest : public TestSupport::EngineTest {};

TEST_F(WarmFrameAllocationTest, AWarmFrameAllocatesNothing)
{
    int routineLaps = 0;
    int sequenceLaps = 0;
    int hookCalls = 0;
    std::vector<Busy*> busy;
    for (int i = 0; i < 50; ++i) {
        GameObject* go = GameObject::Create("Busy");
        busy.push_back(go->AddComponent<Busy>());
        if (i % 5 == 0) {
            go->SetActive(false);
        }
    }
    busy[1]->StartCoroutine(EveryKindOfWait(&routineLaps));
    GameObject* pooled = GameObject::Create("Pooled");
    pooled->AddComponent<Busy>();
    GameObject::Create("Switch")->AddComponent<Toggler>()->target = pooled;
    GameObject::Create("Canvas")->AddComponent<Canvas>();
    const Task<> sequence = Polling(&sequenceLaps);
    const int hook = Runtime::AddHook(HookPhase::AfterUpdate, [&hookCalls] { ++hookCalls; });
    Runtime::CallAtEndOfFrame([] {});

    Frames(30); // warm: every list and scratch buffer has grown to its size
    const size_t before = g_allocations.load();
    const int callsBefore = busy[1]->calls;
    Frames(120);
    EXPECT_EQ(g_allocations.load() - before, 0u);
    // The frames did their work.
    EXPECT_GT(busy[1]->calls - callsBefore, 400);
    EXPECT_GT(routineLaps, 10);
    EXPECT_GT(sequenceLaps, 10);
    EXPECT_GE(hookCalls, 150);
    Runtime::RemoveHook(hook);
}


TEST_F(WarmFrameAllocationTest, AWarmInstantiateAndDestroyAllocatesNothing)
{
    GameObject* source = GameObject::Create("Bullet");
    for (const char* name : {"Body", "Hit"}) {
        GameObject::Create(name)->transform()->SetParent(source->transform());
    }
    GameObject::Create("Trail")->transform()->SetParent(source->transform()->Find("Body"));
    source->AddComponent<Busy>();
    const auto round = [this, source] {
        for (int i = 0; i < 20; ++i) {
            Destroy(Instantiate(source, Vector3(1, 2, 3), Math::Identity()));
        }
        Frames(1);
    };
    for (int i = 0; i < 3; ++i) {
        round(); // warm: the kept storage grows to what the copies use
    }
    const size_t before = g_allocations.load();
    for (int i = 0; i < 5; ++i) {
        round();
    }
    EXPECT_EQ(g_allocations.load() - before, 0u);
}

TEST_F(WarmFrameAllocationTest, WarmTweensEffectsAndSoundsAllocateNothing)
{
    // What a laser shot does every few frames: a looping scale flash on each piece, killed with
    // its piece, the effects of a tree started and stopped, and sounds of names too long for a
    // string's own buffer.
    const auto clip = AudioClip::Create("Laser shot sound effect", 0.1f);
    AudioSource* sound = GameObject::Create("Enemy laser muzzle source")->AddComponent<AudioSource>();
    GameObject* flash = GameObject::Create("Flash");
    flash->AddComponent<ParticleSystem>();
    GameObject::Create("Spark")->transform()->SetParent(flash->transform());
    ParticleSystem* spark = flash->transform()->Find("Spark")->gameObject()->AddComponent<ParticleSystem>();
    std::vector<Transform*> pieces;
    for (int i = 0; i < 4; ++i) {
        pieces.push_back(GameObject::Create("Piece")->transform());
    }
    int completed = 0;
    int sequences = 0;
    const Vector3 far(100.0f, 200.0f, 300.0f);
    const auto frame = [&](int i) {
        Transform* piece = pieces[static_cast<size_t>(i % 4)];
        Tweens::Kill(piece);
        Tweens::Scale(piece, Vector3(1.2f, 1.0f, 3.0f), 0.02f)
            .SetLoops(2, LoopType::Yoyo)
            .SetTarget(piece)
            .OnComplete([&completed, far, piece] { completed += piece->position() != far ? 1 : 0; });
        if (i % 10 == 0) {
            Sequence seq = Tweens::CreateSequence();
            seq.Append(Tweens::MoveX(pieces[0], 1.0f, 0.05f)).Join(Tweens::Rotate(pieces[1], Vector3(0, 90, 0), 0.05f));
            seq.AppendCallback([&sequences] { ++sequences; });
        }
        for (int k = 0; k < 10; ++k) {
            sound->PlayOneShot(clip.get());
        }
        if (i % 2 == 0) {
            flash->GetComponent<ParticleSystem>()->Play();
        } else {
            flash->GetComponent<ParticleSystem>()->Stop();
        }
        Frames(1);
    };
    for (int i = 0; i < 60; ++i) {
        frame(i); // warm: the pool holds every core the flashes use at once, the sound history is full
    }
    const size_t before = g_allocations.load();
    const int completedBefore = completed;
    for (int i = 0; i < 120; ++i) {
        frame(i);
    }
    EXPECT_EQ(g_allocations.load() - before, 0u);
    EXPECT_GT(completed - completedBefore, 50); // the flashes ran to their ends
    EXPECT_GE(sequences, 15);
    EXPECT_FALSE(spark->isPlaying());
    EXPECT_EQ(AudioSource::history().back().source, "Enemy laser muzzle source");
}

TEST_F(WarmFrameAllocationTest, AFreshTrailFliesWithoutAllocating)
{
    // A pooled bullet's trail, built earlier: its first flight adds a point a frame for the
    // trail's time.
    TrailRenderer* trail = GameObject::Create("Bullet")->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.01f;
    trail->emitting = false;
    Frames(1);
    ASSERT_EQ(trail->positionCount(), 0);
    trail->emitting = true;
    const size_t before = g_allocations.load();
    for (int i = 0; i <= 40; ++i) {
        trail->transform()->SetPosition(Vector3(0.0f, 0.0f, 0.5f * static_cast<float>(i)));
        Frames(1);
    }
    EXPECT_EQ(g_allocations.load() - before, 0u);
    // The trail kept what its time holds and dropped the older points.
    EXPECT_GE(trail->positionCount(), 29);
    EXPECT_LE(trail->positionCount(), 32);
}

TEST_F(WarmFrameAllocationTest, DestroyingMoreObjectsAtOnceThanEverBeforeAllocatesNothing)
{
    // A crowd built over earlier frames, then gone in one frame, some of it a little later: the
    // destroy lists never held that many, yet the frame grows none of them.
    const size_t liveBefore = ObjectTable::LiveCount();
    std::vector<GameObject*> crowd;
    for (int i = 0; i < 300; ++i) {
        GameObject* go = GameObject::Create("Crowd");
        GameObject::Create("Crowd part")->transform()->SetParent(go->transform());
        go->AddComponent<Busy>();
        crowd.push_back(go);
    }
    Frames(2);
    const size_t before = g_allocations.load();
    for (size_t i = 0; i < crowd.size(); ++i) {
        Destroy(crowd[i], i % 3 == 0 ? 0.01f : 0.0f);
    }
    Frames(3);
    EXPECT_EQ(g_allocations.load() - before, 0u);
    EXPECT_EQ(ObjectTable::LiveCount(), liveBefore); // all of it went
}

TEST_F(WarmFrameAllocationTest, KeepingMoreBlocksOfASizeThanEverBeforeAllocatesNothing)
{
    // A size no engine object of these tests has: the first destroys of a crowd of a new kind.
    constexpr std::size_t kSize = 4000;
    const std::size_t keptBefore = ObjectStorage::KeptCount();
    std::vector<void*> blocks;
    for (int i = 0; i < 300; ++i) {
        blocks.push_back(ObjectStorage::Take(kSize));
    }
    const size_t before = g_allocations.load();
    for (void* block : blocks) {
        ObjectStorage::Keep(block, kSize);
    }
    EXPECT_EQ(g_allocations.load() - before, 0u);
    EXPECT_EQ(ObjectStorage::KeptCount(), keptBefore + blocks.size());
    // And they are handed out again, without the heap.
    const size_t again = g_allocations.load();
    for (void*& block : blocks) {
        block = ObjectStorage::Take(kSize);
    }
    EXPECT_EQ(g_allocations.load() - again, 0u);
    for (void* block : blocks) {
        ObjectStorage::Keep(block, kSize);
    }
}

} // namespace

namespace {

TEST_F(WarmFrameAllocationTest, SoundStartsAfterTheFirstAllocateNothing)
{
    const auto clip = AudioClip::Create("Hero attack start sound", 0.1f);
    AudioSource* sound = GameObject::Create("Hero attack source with a long name")->AddComponent<AudioSource>();
    sound->clip = clip.get();
    AudioSource::ClearHistory();
    sound->Play(); // the first start of the process makes the history whole
    Frames(1);
    const size_t before = g_allocations.load();
    for (int i = 0; i < 100; ++i) {
        sound->Play();
    }
    EXPECT_EQ(g_allocations.load() - before, 0u);
    const std::vector<AudioSource::Record> history = AudioSource::history();
    ASSERT_EQ(history.size(), 101u);
    EXPECT_EQ(history.front().frame + 1, history.back().frame);
    EXPECT_EQ(history.back().source, "Hero attack source with a long name");
    EXPECT_EQ(history.back().clip, "Hero attack start sound");
}

class Dragger : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    QV_COMPONENT(Dragger, Component, "Test.Dragger")
public:
    int events = 0;
    void OnBeginDrag(PointerEventData&) override { ++events; }
    void OnDrag(PointerEventData&) override { ++events; }
    void OnEndDrag(PointerEventData&) override { ++events; }
};
QV_REGISTER_TYPE(Dragger)

// Taps and drags on a screen of several canvases, as the main page and the battle's stick take them.
TEST_F(WarmFrameAllocationTest, WarmTouchesAllocateNothing)
{
    int presses = 0;
    Dragger* dragger = nullptr;
    for (int c = 0; c < 3; ++c) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>()->sortingOrder = 2 - c;
        dragger = canvas->AddComponent<Dragger>();
        for (int i = 0; i < 20; ++i) {
            GameObject* go = GameObject::Create("Button");
            auto* rt = go->AddComponent<RectTransform>();
            rt->SetParent(canvas->transform(), false);
            rt->SetSizeDelta(Vector2(100, 100));
            rt->SetAnchoredPosition(Vector2(static_cast<float>(i * 10), 0));
            go->AddComponent<Image>();
            go->AddComponent<Button>()->onClick.AddListener([&presses] { ++presses; });
        }
    }
    // The first canvas is sorted on top: its buttons and its dragger take the touches.
    dragger = GameObject::Find("Canvas")->GetComponent<Dragger>();
    const Vector2 centre(static_cast<float>(Screen::width() / 2), static_cast<float>(Screen::height() / 2));
    const auto touch = [this, centre](float moveBy) {
        Input::TouchDown(0, centre + Vector2(5, 0));
        Frames(1);
        Input::TouchMove(0, centre + Vector2(5 + moveBy, 0));
        Frames(1);
        Input::TouchMove(0, centre + Vector2(5 + 2 * moveBy, 0));
        Frames(1);
        Input::TouchUp(0);
        Frames(2);
    };
    for (int i = 0; i < 3; ++i) {
        touch(1.0f); // warm
        touch(200.0f);
    }
    const int pressesBefore = presses;
    const int dragsBefore = dragger->events;
    const size_t before = g_allocations.load();
    for (int i = 0; i < 10; ++i) {
        touch(1.0f);
        touch(200.0f);
    }
    EXPECT_EQ(g_allocations.load() - before, 0u);
    EXPECT_EQ(presses - pressesBefore, 10);
    EXPECT_EQ(dragger->events - dragsBefore, 40); // begin, two drags and the end, ten times
    Input::ReleaseAll();
}

} // namespace
