/*
 * Checks sound, particles, renderers, the camera and input against a clock and frame counter that
 * the fixture moves by hand. Seconds and Frames take the place of real waiting, so a duration is
 * tested by stepping to just before and just after its end. Two clocks matter: audio goes on at
 * time scale 0, while particle systems stand still. Some state is static, such as the audio
 * history, the current main camera and the input queue, so the tests read it through the class
 * instead of an object.
 */
#include "support/EngineTest.h"

#include "engine/audio/AudioSource.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Screen.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace FxTests {

// Hears the visibility callbacks by method name, which is why both are registered below. It must
// sit on the same object as the renderer, and be added before it, to hear the first "visible".
class VisibilityProbe : public Component {
    QV_COMPONENT(VisibilityProbe, Component, "Test.VisibilityProbe")

public:
    std::vector<std::string> heard;
    void OnBecameVisible() { heard.push_back("visible"); }
    void OnBecameInvisible() { heard.push_back("invisible"); }
};
QV_REGISTER_TYPE(VisibilityProbe)
QV_REGISTER_METHODS(VisibilityProbe, OnBecameVisible, OnBecameInvisible)

} // namespace FxTests

namespace {

class AudioFxTest : public TestSupport::EngineTest {};

TEST_F(AudioFxTest, AudioPlaysForItsClipLengthInRealTime)
{
    GameObject* blast = Instantiate(Resources::Load<GameObject>("Fx/Blast"));
    auto* source = blast->GetComponent<AudioSource>();
    ASSERT_NE(source->clip.get(), nullptr);
    EXPECT_FLOAT_EQ(source->clip->length(), 0.5f);
    EXPECT_TRUE(source->isPlaying()); // plays when enabled
    Time::SetTimeScale(0.0f);
    // At time scale 0 the 0.5 s clip still runs out: it sounds after 0.4 s and has ended after 0.6
    // s.
    Seconds(0.4);
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.2);
    EXPECT_FALSE(source->isPlaying());

    // One-shots overlap; Play restarts; a loop goes on; Stop ends everything.
    AudioClip* music = Resources::Load<AudioClip>("Fx/Music");
    source->PlayOneShot(music);
    // Restarts the source's own clip from time 0 without cutting off the one-shot started just
    // before.
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    // The source's own clip is over after 0.5 s, so isPlaying can now be true only because of the
    // one-shot.
    Seconds(1.0);
    EXPECT_TRUE(source->isPlaying()); // the long one-shot still sounds
    Seconds(1.1);
    EXPECT_FALSE(source->isPlaying());
    source->loop = true;
    source->Play();
    Seconds(3.0);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Resources::Load<AudioClip>("Fx/Missing"), nullptr);
    // The size is asserted first because the next lines index the list. Entry 0 is the start on
    // enable, so the one-shot is entry 1 and the Play after it entry 2.
    ASSERT_GE(AudioSource::history().size(), 3u);
    EXPECT_EQ(AudioSource::history()[1].clip, "Music");
    EXPECT_TRUE(AudioSource::history()[1].oneShot);
}

TEST_F(AudioFxTest, TheHistoryKeepsTheLatestFiveHundredTwelveStartsOldestFirst)
{
    const auto clip = AudioClip::Create("A clip with a long name", 0.1f);
    AudioSource* source = GameObject::Create("Start 0")->AddComponent<AudioSource>();
    // Drops earlier starts, so that the numbers below count from the first pass of the loop.
    AudioSource::ClearHistory();
    for (int i = 1; i <= 600; ++i) {
        // Renamed before each start: a record has to keep the name the source had at that moment,
        // not the one it has when the history is read.
        source->gameObject()->SetName("Start " + std::to_string(i));
        source->PlayOneShot(clip.get());
    }
    const std::vector<AudioSource::Record> history = AudioSource::history();
    ASSERT_EQ(history.size(), 512u);
    // 600 starts into 512 places push out the first 600 - 512 = 88, so the oldest one left is 89.
    EXPECT_EQ(history.front().source, "Start 89");
    EXPECT_EQ(history[1].source, "Start 90");
    EXPECT_EQ(history.back().source, "Start 600");
    EXPECT_EQ(history.back().clip, "A clip with a long name");
    AudioSource::ClearHistory();
    // After a clear the list starts again at one entry, with nothing left from the full history.
    source->PlayOneShot(clip.get());
    ASSERT_EQ(AudioSource::history().size(), 1u);
    EXPECT_EQ(AudioSource::history()[0].source, "Start 600");
}

TEST_F(AudioFxTest, ParticleSystemsLastTheirDurationOnScaledTime)
{
    GameObject* blast = Instantiate(Resources::Load<GameObject>("Fx/Blast"));
    auto* main = blast->GetComponent<ParticleSystem>();
    auto* sparks = blast->transform()->Find("Sparks")->GetComponent<ParticleSystem>();
    EXPECT_TRUE(main->isPlaying());
    // The main system's own run is over, but IsAlive also looks at its children, and Sparks lasts
    // until 0.5 + 2 = 2.5 s. The next step reaches 2.55 s, when the whole tree is done.
    Seconds(1.05);
    EXPECT_FALSE(main->isPlaying());
    EXPECT_TRUE(sparks->isPlaying()); // 0.5 s delay and 2 s
    EXPECT_TRUE(main->IsAlive());
    Seconds(1.5);
    EXPECT_FALSE(main->IsAlive());

    // Play with children starts the tree again; time stands still at time scale 0.
    main->Play();
    EXPECT_TRUE(sparks->isPlaying());
    Time::SetTimeScale(0.0f);
    // Five seconds would outlast the whole 2.5 s tree if they counted; at scale 0 they do not.
    // Stop then reaches the children too, as Play did.
    Seconds(5.0);
    EXPECT_TRUE(main->isPlaying());
    main->Stop();
    EXPECT_FALSE(sparks->isPlaying());
    // Looping systems never stop by themselves.
    main->loop = true;
    // With false only this system starts, so Sparks stays stopped from the Stop above.
    main->Play(false);
    Time::SetTimeScale(1.0f);
    Seconds(3.0);
    EXPECT_TRUE(main->isPlaying());
    EXPECT_FALSE(sparks->isPlaying());
}

TEST_F(AudioFxTest, RenderersKeepMaterialsLinesAndVisibility)
{
    GameObject* go = GameObject::Create("Wall");
    auto* probe = go->AddComponent<FxTests::VisibilityProbe>();
    auto* r = go->AddComponent<MeshRenderer>();
    EXPECT_TRUE(r->isVisible());
    EXPECT_THAT(probe->heard, ::testing::ElementsAre("visible"));
    r->SetVisible(false);
    // Repeating the same value raises no callback; only a change of visibility does, hence one
    // "invisible" in the record.
    r->SetVisible(false);
    r->SetVisible(true);
    EXPECT_THAT(probe->heard, ::testing::ElementsAre("visible", "invisible", "visible"));

    Material* grey = Resources::Load<Material>("Ui/Grey");
    r->SetSharedMaterials({grey, grey});
    EXPECT_EQ(r->sharedMaterial(), grey);
    // The first call gives the renderer its own copy for slot 0 and later calls return that same
    // copy. Painting it leaves the shared grey as it was, and slot 1 still points to grey.
    Material* own = r->material();
    EXPECT_NE(own, grey);
    EXPECT_EQ(r->material(), own); // made once
    own->SetColor(Color{1, 0, 0, 0.5f});
    EXPECT_EQ(grey->color(), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(r->sharedMaterials[1].get(), grey);

    auto* line = GameObject::Create("Warn")->AddComponent<LineRenderer>();
    line->SetPositionCount(5);
    line->SetPosition(4, {1, 2, 3});
    // Five positions have the indices 0 to 4, so index 5 is refused with a logged error and
    // position 4 keeps its value.
    line->SetPosition(5, {9, 9, 9});
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "index 5 out of bounds"));
    EXPECT_EQ(line->GetPosition(4), Vector3(1, 2, 3));
    // Positions now count from the line's transform: (1, 2, 3) moved by (10, 0, 0) gives (11, 2,
    // 3).
    line->useWorldSpace = false;
    line->transform()->SetPosition({10, 0, 0});
    EXPECT_EQ(line->WorldPosition(4), Vector3(11, 2, 3));

    auto* trail = GameObject::Create("Bullet")->AddComponent<TrailRenderer>();
    for (int i = 0; i < 5; ++i) {
        // The object has to move for the trail to grow: five frames with one unit of movement each
        // leave five points.
        trail->transform()->Translate({1, 0, 0});
        Frames(1);
    }
    EXPECT_EQ(trail->positionCount(), 5);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(AudioFxTest, CameraRoundTripsBetweenWorldAndScreen)
{
    Screen::SetResolution(1080, 1920);
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    auto* cam = go->AddComponent<Camera>();
    go->transform()->SetPosition({0, 10, -10});
    go->transform()->SetEulerAngles({45, 0, 0});
    ASSERT_EQ(Camera::main(), cam);

    // A point straight ahead lands in the middle of the 1080 x 1920 screen, at (540, 960). Its z
    // is the distance in front of the camera, 5, and ScreenToWorldPoint needs that z to find the
    // way back.
    const Vector3 centre = cam->WorldToScreenPoint(go->transform()->position() + go->transform()->forward() * 5.0f);
    EXPECT_NEAR(centre.x, 540.0f, 1e-2f);
    EXPECT_NEAR(centre.y, 960.0f, 1e-2f);
    EXPECT_NEAR(centre.z, 5.0f, 1e-4f);
    for (const Vector3 world : {Vector3(0, 0, 0), Vector3(3, 1, 2), Vector3(-4, 0.5f, 6)}) {
        const Vector3 screen = cam->WorldToScreenPoint(world);
        const Vector3 back = cam->ScreenToWorldPoint(screen);
        EXPECT_NEAR(Math::Distance(back, world), 0.0f, 1e-3f);
        const Ray ray = cam->ScreenPointToRay(screen);
        // Walking the point's distance along the ray must arrive at the point. This holds only if
        // direction has length 1, wherever on the line the origin lies.
        const Vector3 along = ray.origin + ray.direction * Math::Distance(ray.origin, world);
        EXPECT_NEAR(Math::Distance(along, world), 0.0f, 1e-3f);
    }
    cam->orthographic = true;
    const Vector3 s = cam->WorldToScreenPoint({1, 0, 0});
    EXPECT_NEAR(Math::Distance(cam->ScreenToWorldPoint(s), Vector3(1, 0, 0)), 0.0f, 1e-3f);
    // An inactive camera no longer counts as the main one, even with its tag still set.
    go->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(AudioFxTest, TouchesAxesAndButtonsStepOncePerFrame)
{
    // The calls only queue up; each frame takes one step per finger. Finger 0 therefore needs
    // three frames for Began, Moved and Ended, although all three were queued before the first.
    Input::TouchDown(0, {100, 200});
    Input::TouchMove(0, {110, 190});
    Input::TouchUp(0);
    Input::TouchDown(1, {500, 500});
    Input::TapButton("Fire1");
    // Values beyond the range are clamped: 3.0 reads back as 1.0.
    Input::SetAxis("Horizontal", 3.0f);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the previous position: (110 - 100, 190 - 200) = (10, -10).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, -10));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::GetButtonUp("Fire1"));
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    // GetTouch takes a place in the current list, not a finger id. With finger 0 gone, finger 1
    // has moved up to place 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    Input::TapKey(KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
}

} // namespace
