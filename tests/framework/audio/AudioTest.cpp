/*
 * Checks background music by priority, interface sounds by key, and one-shot sounds fired by
 * animation events. Music is declared and withdrawn by switching objects on and off, and the
 * manager's choice is read after a frame has run. The sound tests count starts in the history that
 * all audio sources share, so they clear it first.
 */
#include "engine/anim/Animator.h"
#include "framework/audio/GameAudio.h"
#include "framework/audio/MgrMusic.h"
#include "framework/audio/UIAudio.h"
#include "framework/audio/UIMusic.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class AudioTest : public TestSupport::EngineTest {
protected:
    // The tests compare clips by pointer, so loading the same path twice has to give the same
    // object.
    static AudioClip* Clip(const char* path) { return Resources::Load<AudioClip>(path); }
    static Game::UIMusic* Declare(const char* clip, int priority)
    {
        GameObject* go = GameObject::Create(clip);
        // The object stays off while its clip and priority are filled in, so the component is
        // first switched on with complete data. Switching it on is what declares the music.
        go->SetActive(false);
        auto* music = go->AddComponent<Game::UIMusic>();
        music->musicInfo.clip = Clip(clip);
        music->musicInfo.priority = priority;
        go->SetActive(true);
        return music;
    }
    static const AudioClip* Playing()
    {
        Game::MgrMusic* music = Game::MgrMusic::getInstance();
        // Null stands for silence here, even if the manager still holds a clip; the end of the
        // music test therefore checks the held clip separately.
        return music->isPlaying() ? music->currentClip() : nullptr;
    }
};

TEST_F(AudioTest, HigherPriorityMusicTakesOverAndGivesBack)
{
    Game::UIMusic* theme = Declare("Fx/Music", 1);
    Frames(1);
    EXPECT_EQ(Playing(), Clip("Fx/Music"));
    // Moves the theme well past its start, so that the later check for a time below 0.05 tells a
    // restart from a resume.
    Seconds(1.0);
    Game::UIMusic* battle = Declare("Fx/Hit", 2);
    Frames(1);
    EXPECT_EQ(Playing(), Clip("Fx/Hit"));
    EXPECT_TRUE(log.Contains("MgrMusic play Hit priority 2"));

    // Given back: the lower one starts again from its beginning.
    battle->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_EQ(Playing(), Clip("Fx/Music"));
    EXPECT_LT(Game::MgrMusic::getInstance()->GetComponent<AudioSource>()->time(), 0.05f);

    // The same clip declared again keeps playing where it is.
    Seconds(0.5);
    // Off and on again with no frame between, so the manager never sees a frame without the theme.
    // A restart would put the time near 0, not past the 0.4 checked below.
    theme->gameObject()->SetActive(false);
    theme->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_GT(Game::MgrMusic::getInstance()->GetComponent<AudioSource>()->time(), 0.4f);

    theme->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_EQ(Playing(), nullptr);
    EXPECT_EQ(Game::MgrMusic::getInstance()->currentClip(), nullptr);
}

TEST_F(AudioTest, InterfaceSoundsPlayTheLastKnownKeyOfAFrame)
{
    GameObject* button = GameObject::Create("Upgrade");
    auto* ui = button->AddComponent<Game::UIAudio>();
    ui->adInfos = {{"OnClick", Clip("Fx/Hit")}, {"OnSucc", Clip("Fx/Music")}};
    AudioSource::ClearHistory();
    // An unknown key must leave no trace: no start in the history and no audio source added to the
    // button.
    Game::UIAudio::Play(button, "Missing");
    Frames(1);
    EXPECT_TRUE(AudioSource::history().empty());
    EXPECT_EQ(button->GetComponent<AudioSource>(), nullptr);

    // Both keys are known and asked for in one frame. One start is recorded, and it is the later
    // request, whose clip from Fx/Music goes by the name Music.
    Game::UIAudio::Play(button, "OnClick");
    Game::UIAudio::Play(button, "OnSucc");
    Frames(1);
    ASSERT_EQ(AudioSource::history().size(), 1u);
    EXPECT_EQ(AudioSource::history()[0].clip, "Music");
    Game::UIAudio::Play(GameObject::Create("Plain"), "OnClick"); // no sounds there: nothing
}

TEST_F(AudioTest, OneShotsOnAnimationEventsLeaveNoPlayerBehind)
{
    GameObject* singer = Instantiate(Resources::LoadTemplate("Fx/Singer"));
    AudioSource::ClearHistory();
    singer->GetComponent<Animator>()->Update(0.7f);
    singer->GetComponent<Animator>()->SetBool("IsAttack", true);
    Seconds(1.05); // two attack loops, each with its event
    ASSERT_EQ(AudioSource::history().size(), 2u);
    // The second sound is still playing, so its player object must exist; it is looked up by name
    // because the test holds no reference to it.
    EXPECT_NE(GameObject::Find(Utility::GameAudio::AudioPlayer::ObjectName), nullptr);
    // Ends the attack loop so that no further event starts a sound and keeps a player alive during
    // the wait.
    singer->GetComponent<Animator>()->SetBool("IsAttack", false);
    Seconds(1.0); // the half-second clips are over
    EXPECT_EQ(GameObject::Find(Utility::GameAudio::AudioPlayer::ObjectName), nullptr);
}

} // namespace
