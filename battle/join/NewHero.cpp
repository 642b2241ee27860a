/*
 * Presents the hero in _showPlayerId with texts, model and voice behind a screen lock, then waits
 * for a click. DoClose can come from that click or be called by name; it undoes the lock and the
 * wait, and only then runs the base class trigger that OnTriggered held back.
 */
#include "battle/join/NewHero.h"

#include "account/MgrLang.h"
#include "battle/choice/SkillSelect.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/anim/Animator.h"
#include "framework/ui/GameUI.h"
#include "framework/widget/GameUIClick.h"
#include "progression/MgrHero.h"

namespace Game {

QV_REGISTER_TYPE(NewHero)
QV_REGISTER_METHODS(NewHero, DoClose)

void NewHero::OnTriggered()
{
    if (_showPlayerId == 0) {
        return;
    }
    SkillSelect::LockScreen(ViewName);
    _isOpen = true;
    Engine::Debug::Log("NewHero shows hero " + std::to_string(_showPlayerId));
    // Without a template the texts, model and voice are skipped, but the lock and the click wait
    // are still set up, so the screen can be closed.
    if (const MgrHero::HeroTemplate* hero = MgrHero::getInstance()->GetHeroTemplate(_showPlayerId)) {
        Utility::GameUI::SetText(textName.get(), std::nullopt, MgrLang::GetDesc(hero->name));
        Utility::GameUI::SetText(textTitle.get(), std::nullopt, MgrLang::GetDesc(hero->title));
        Utility::GameUI::SetText(textDesc.get(), std::nullopt, MgrLang::GetDesc(hero->desc));
        if (HeroRawImage* image = heroRawImage.get()) {
            image->ShowPlayer(_showPlayerId);
        }
        if (showEffect) {
            showEffect->Play();
        }
        if (Engine::AudioSource* audio = newHeroAudio.get()) {
            const size_t at = static_cast<size_t>(_showPlayerId - 1);
            // Clips are stored by hero id minus one: hero 3 uses slot 2 and needs at least three
            // clips. A short list or an empty slot falls back to the sound set on the audio
            // source.
            const Engine::AudioClip* voice = newHeroAudioClips && newHeroAudioClips->size() >= static_cast<size_t>(_showPlayerId)
                                                 ? (*newHeroAudioClips)[at].get()
                                                 : nullptr;
            if (voice != nullptr) {
                audio->PlayOneShot(voice);
            } else {
                audio->Play();
            }
        }
    }
    if (Engine::Animator* animator = GetComponent<Engine::Animator>()) {
        animator->Play("appear", -1, 0.0f);
    }
    // The click may arrive after the screen is gone, so the callback looks it up through a Ref.
    const Engine::Ref<NewHero> self(this);
    GameUIClick::WaitForClick(gameObject(), [self] {
        if (NewHero* screen = self.get()) {
            screen->DoClose();
        }
    });
}

void NewHero::DoClose()
{
    if (!_isOpen) {
        return;
    }
    _isOpen = false;
    SkillSelect::UnlockScreen(ViewName);
    if (Engine::Animator* animator = GetComponent<Engine::Animator>()) {
        animator->Play("empty", -1, 0.0f);
    }
    if (GameUIClick* click = GetComponent<GameUIClick>()) {
        // Drops the waiting callback, which matters for a screen that stays alive for several
        // uses.
        click->WaitForClick(nullptr);
    }
    // Cleared ahead of the base trigger, since _show refuses a new hero while this is positive.
    _showPlayerId = 0;
    MissionObject::OnTriggered();
    if (!isCanMultUse) {
        Engine::Destroy(gameObject());
    }
}

} // namespace Game
