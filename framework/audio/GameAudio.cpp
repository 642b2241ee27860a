/*
 * Plays a clip through the component's own source or, without one, through a new object carrying
 * an AudioPlayer. That player finds or adds its source in Awake, starts the clip in Play and
 * destroys its object from Update.
 */
#include "framework/audio/GameAudio.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "framework/runtime/GameCustomEvent.h"

namespace Utility {

QV_REGISTER_TYPE(GameAudio)
QV_REGISTER_METHODS(GameAudio, PlayOneShot)
QV_REGISTER_TYPE(GameAudio::AudioPlayer)

void GameAudio::Awake()
{
    Engine::Animator* anim = animator.get();
    if (anim == nullptr) {
        return;
    }
    GameCustomEvent* relay = GameCustomEvent::GetGameCustomEvent(anim->gameObject());
    // The callback holds a Ref, so an event that arrives after this component is destroyed does
    // nothing.
    relay->RegisterEvent(eventName, [self = Engine::Ref<GameAudio>(this)] {
        if (GameAudio* audio = self.get()) {
            audio->PlayOneShot();
        }
    });
    // Every occurrence of the event sounds.
    relay->SetEventTriggerLimit(eventName, 0);
}

void GameAudio::PlayOneShot()
{
    if (Engine::AudioSource* source = adSource.get()) {
        source->PlayOneShot(adClip.get());
        return;
    }
    Engine::GameObject* go = Engine::GameObject::Create(AudioPlayer::ObjectName);
    go->AddComponent<AudioPlayer>()->Play(adClip.get());
}

void GameAudio::AudioPlayer::Awake()
{
    Engine::AudioSource* source = gameObject()->GetComponent<Engine::AudioSource>();
    if (source == nullptr) {
        source = gameObject()->AddComponent<Engine::AudioSource>();
        source->playOnAwake = false;
    }
    _adSource.Reset(source);
}

void GameAudio::AudioPlayer::Play(Engine::AudioClip* clip)
{
    if (Engine::AudioSource* source = _adSource.get()) {
        source->PlayOneShot(clip);
    }
    _started = true;
}

void GameAudio::AudioPlayer::Update()
{
    const Engine::AudioSource* source = _adSource.get();
    // Until Play has been called the object is kept, as its silent source would otherwise end it
    // early. A lost source also ends it.
    if (_started && (source == nullptr || !source->isPlaying())) {
        Engine::Destroy(gameObject());
    }
}

} // namespace Utility
