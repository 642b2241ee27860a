/*
 * Opens the new-hero popup, fills it from the hero's template and closes it on the next click.
 * DoShow is the entry point: it opens the popup through the ViewStack and passes the hero to
 * _show, which ends by arming the click that leads to DoClose.
 */
#include "screens/campaign/hero/NewHeroUnlock.h"

#include "engine/anim/Animator.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/ViewStack.h"
#include "framework/widget/GameUIClick.h"
#include "progression/MgrHero.h"

#include <string>

namespace Game {

QV_REGISTER_TYPE(NewHeroUnlock)
QV_REGISTER_METHODS(NewHeroUnlock, DoClose)

NewHeroUnlock* NewHeroUnlock::DoShow(const Engine::GameObject* prefab, int heroId)
{
    NewHeroUnlock* popup = ViewStack::OpenStackPopup<NewHeroUnlock>(ViewName, prefab);
    if (popup != nullptr) {
        popup->_show(heroId);
    }
    return popup;
}

void NewHeroUnlock::_show(int heroId)
{
    const MgrHero::HeroTemplate* tmpl = MgrHero::getInstance()->GetHeroTemplate(heroId);
    if (tmpl == nullptr) {
        return;
    }
    _heroId = heroId;
    Utility::GameUI::SetText(textName.get(), tmpl->name);
    Utility::GameUI::SetText(textTitle.get(), tmpl->title);
    Utility::GameUI::SetText(textDesc.get(), tmpl->desc);
    if (HeroRawImage* preview = heroRawImage.get()) {
        preview->ShowPlayer(heroId);
    }
    if (showEffect) {
        showEffect->Play();
    }
    if (Engine::AudioSource* audio = newHeroAudio.get()) {
        // Hero 3 uses clip 2. Id 0 wraps to a huge index, fails the size test and, like a gap in
        // the list, falls back to the source's own sound.
        const size_t index = static_cast<size_t>(heroId - 1);
        const Engine::AudioClip* clip = index < newHeroAudioClips.size() ? newHeroAudioClips[index].get() : nullptr;
        if (clip != nullptr) {
            audio->PlayOneShot(clip);
        } else {
            audio->Play();
        }
    }
    if (auto* animator = gameObject()->GetComponent<Engine::Animator>()) {
        animator->Play("appear", 0, 0.0f);
        // A zero-length update applies the first pose of "appear" at once.
        animator->Update(0.0f);
    }
    Engine::Ref<NewHeroUnlock> self(this);
    GameUIClick::WaitForClick(gameObject(), [self] {
        if (NewHeroUnlock* popup = self.get()) {
            popup->DoClose();
        }
    });
}

void NewHeroUnlock::DoClose()
{
    // The click callback is replaced with null before the popup closes, so a further click does
    // not lead back here.
    if (auto* click = gameObject()->GetComponent<GameUIClick>()) {
        click->WaitForClick(nullptr);
    }
    ViewStack::CloseStackPopup(ViewName);
}

} // namespace Game
