/*
 * Runs a card round: deals rolled rewards face by face, shuffles them, lets the player take one,
 * may offer the rest at a cost, then closes and hands over the taken ones. Control goes from
 * OnTriggered through DoDraw, _onShuffle and DoSelect to DoClose, and with an animator the events
 * registered in Awake complete the appear and draw steps. The flags _isOpen, _isAppeared and
 * _isDrawed guard the steps, so a call at the wrong time does nothing. _refreshButtons picks the
 * visible panels from the number of taken cards.
 */
#include "battle/card/CardRand.h"

#include "battle/choice/SkillSelect.h"
#include "battle/ui/StageTop.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/runtime/GameCustomEvent.h"
#include "framework/ui/MainCanvas.h"
#include "framework/ui/StageFloatStr.h"
#include "progression/ExtraDropMgr.h"

namespace Game {

QV_REGISTER_TYPE(CardRand)
QV_REGISTER_METHODS(CardRand, DoDraw, DoSelect, DoTap, DoClose)

CardRand::CardRand() { _useActive = true; }

void CardRand::Awake()
{
    _animator.Reset(GetComponent<Engine::Animator>());
    Utility::GameCustomEvent* events = Utility::GameCustomEvent::GetGameCustomEvent(gameObject());
    // The callbacks hold a Ref instead of a bare `this` and test it, so an event that comes after
    // this component is gone does nothing.
    const Engine::Ref<CardRand> self(this);
    // The event named "DoDraw" runs the shuffle, not the method DoDraw, which starts the animation
    // before it.
    events->RegisterEvent("DoDraw", [self] {
        if (CardRand* card = self.get()) {
            card->_onShuffle();
        }
    });
    events->RegisterEvent("AppearEnd", [self] {
        if (CardRand* card = self.get()) {
            card->_isAppeared = true;
        }
    });
    MissionObject::Awake();
    RegisterDirectTrigger(DirectTriggerTagDropUI, this);
}

// Null for an index out of range and for an empty slot, so callers test the result.
CardRandNode* CardRand::_card(int index) const
{
    return index >= 0 && index < static_cast<int>(cardComps.size()) ? cardComps[static_cast<size_t>(index)].get() : nullptr;
}

void CardRand::_show(const Engine::Ref<Engine::GameObject>& node, bool shown)
{
    if (Engine::GameObject* object = node.get()) {
        object->SetActive(shown);
    }
}

// Reads the node's own flag, not its parents'; a missing node counts as hidden.
bool CardRand::_shown(const Engine::Ref<Engine::GameObject>& node)
{
    const Engine::GameObject* object = node.get();
    return object != nullptr && object->activeSelf();
}

// The shared container serves when no path is set; null means that the card's own config could not
// be set.
ExtraDropContainer* CardRand::_drops()
{
    if (extraDropConfigPath.empty()) {
        return &ExtraDropMgr::getInstance()->container();
    }
    // Loaded once: the same path again keeps what is held.
    return _ownDrops.SetExtraDropConfig(extraDropConfigPath) ? &_ownDrops : nullptr;
}

// The failing paths return before LockScreen, so the lock is taken only for a round that opens and
// that DoClose can end.
void CardRand::OnTriggered()
{
    ExtraDropContainer* drops = _drops();
    if (drops == nullptr || drops->GetExtraDropTemplate(extraDropId) == nullptr) {
        Engine::Debug::LogError("extra drop template id " + std::to_string(extraDropId) + " not exist");
        gameObject()->SetActive(false);
        return;
    }
    GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    // Deal: each leaf the roll delivers goes to the next card, while cards are left.
    _dealt = 0;
    const int cards = static_cast<int>(cardComps.size());
    drops->DoDrop(extraDropId, [this, cards](ExtraDropTemplate& leaf) {
        CardRandNode* card = nullptr;
        // Empty slots are stepped over: with slot 1 empty, the second leaf lands on slot 2 and
        // _dealt becomes 3. So _dealt is one past the last slot used, and loops up to it must
        // still test for null.
        while (_dealt < cards && card == nullptr) {
            card = _card(_dealt);
            if (card == nullptr) {
                ++_dealt;
            }
        }
        if (card == nullptr || leaf.prefabPath.empty()) {
            return;
        }
        const Engine::GameObject* face = Engine::Resources::Load<Engine::GameObject>(leaf.prefabPath);
        if (face == nullptr) {
            Engine::Debug::LogError("card face " + leaf.prefabPath + " not exist");
            return;
        }
        card->gameObject()->SetActive(true);
        card->SetRandResult(nullptr);
        GameGlobalParam& param = *GameGlobalParam::getInstance();
        // Set before the face is instantiated, so code that runs while it is created finds this
        // leaf's values; the next leaf overwrites them.
        param.ExtraDropParamA = leaf.dropParamA;
        param.ExtraDropParamB = leaf.dropParamB;
        param.ExtraDropParamC = leaf.dropParamC;
        Engine::GameObject* widget = MainCanvas::GameInstantiate(face, card->nodeResult.get(), false);
        card->SetRandResult(widget);
        // The last face dealt sets the rotation that DoClose gives back to the taken ones.
        _oriQuaternion = widget->transform()->rotation();
        ++_dealt;
    }, g.activeRand().get());
    if (_dealt == 0) {
        // Nothing to pick would hold the battle for ever.
        Engine::Debug::LogError("extra drop template id " + std::to_string(extraDropId) + " deals no card");
        gameObject()->SetActive(false);
        return;
    }
    SkillSelect::LockScreen(ViewName);
    Engine::Debug::Log("CardRand deals " + std::to_string(_dealt) + " cards");
    _isOpen = true;
    // Both flags must be reset before _refreshButtons, which reads _isDrawed to choose the panel.
    _isDrawed = false;
    _isAppeared = false;
    // Slots past the deal may still hold a face from an earlier round.
    for (int i = _dealt; i < cards; ++i) {
        if (CardRandNode* card = _card(i)) {
            card->SetRandResult(nullptr);
            card->gameObject()->SetActive(false);
        }
    }
    _refreshButtons();
    Utility::GameCustomEvent::GetGameCustomEvent(gameObject())->ResetDuplicate();
    if (Engine::Animator* animator = _animator.get()) {
        animator->Play("appear", -1, 0.0f);
    } else {
        // With no animation to wait for, the cards count as appeared at once; otherwise DoDraw
        // would keep refusing.
        _isAppeared = true;
    }
    _autoDrawTimeTick = autoDrawTime;
    if (Engine::Button* close = btClose.get()) {
        close->gameObject()->SetActive(false);
    }
}

// Counts down to an automatic draw in unscaled time, so a changed time scale does not affect it.
// An autoDrawTime of zero or less turns it off.
void CardRand::Update()
{
    if (!_isOpen || _isDrawed || !_shown(ndAppear) || autoDrawTime <= 0.0f) {
        return;
    }
    _autoDrawTimeTick -= Engine::Time::unscaledDeltaTime();
    if (_autoDrawTimeTick <= 0.0f) {
        // Until the cards have appeared DoDraw returns without effect, and the spent timer makes
        // this try again each frame.
        DoDraw();
    }
}

void CardRand::DoDraw()
{
    if (!_isOpen || _isDrawed || !_isAppeared) {
        return;
    }
    for (int i = 0; i < _dealt; ++i) {
        if (CardRandNode* card = _card(i)) {
            card->DoGoBack();
        }
    }
    if (Engine::Animator* animator = _animator.get()) {
        animator->Play("draw", -1, 0.0f);
    }
    if (Utility::GameAudio* audio = drawAudio.get()) {
        audio->PlayOneShot();
    }
    _refreshButtons();
    // Must come after _refreshButtons, which shows ndAppear again while _isDrawed is false. Hiding
    // it also stops Update from drawing again during the animation.
    _show(ndAppear, false);
    if (_animator.get() == nullptr) {
        _onShuffle();
    }
}

void CardRand::_onShuffle()
{
    // A repeated event finds _isDrawed set, so a round is shuffled once.
    if (!_isOpen || _isDrawed) {
        return;
    }
    _isDrawed = true;
    // Over the dealt cards only; one draw per card from the run generator.
    GameRandom& rand = *GameLogicGlobal::getInstance()->rand;
    for (int i = 0; i < _dealt; ++i) {
        // Drawn even when the slot is empty or the swap is with itself, so the number of draws
        // depends on _dealt alone.
        const int j = rand.Range(0, _dealt - 1);
        CardRandNode* a = _card(i);
        CardRandNode* b = _card(j);
        if (j != i && a != nullptr && b != nullptr) {
            a->SwitchRandResult(*b);
        }
    }
    _refreshButtons();
}

// One free pick a round: once any card is taken, a further choice only shows the message.
void CardRand::DoSelect(int index)
{
    if (!_isOpen || !_isDrawed || index < 0 || index >= _dealt) {
        return;
    }
    for (int i = 0; i < _dealt; ++i) {
        if (const CardRandNode* card = _card(i); card != nullptr && card->isTaked) {
            StageFloatStr::Show("No more times");
            return;
        }
    }
    if (CardRandNode* card = _card(index)) {
        card->DoTake();
        Engine::Debug::Log("CardRand takes card " + std::to_string(index));
    }
    // The first take brings up the close button, and DoClose refuses until it is active.
    if (Engine::Button* close = btClose.get(); close != nullptr && !close->gameObject()->activeSelf()) {
        close->gameObject()->SetActive(true);
        if (Engine::Animator* animator = close->GetComponent<Engine::Animator>()) {
            animator->Play("Show", -1, 0.0f);
        }
    }
    _refreshButtons();
}

void CardRand::DoTakeAll()
{
    if (!_isOpen) {
        return;
    }
    for (int i = 0; i < _dealt; ++i) {
        if (CardRandNode* card = _card(i)) {
            card->DoTake();
        }
    }
    Engine::Debug::Log("CardRand takes every card");
    _refreshButtons();
}

// With 3 cards dealt, 0 taken shows ndAppear or ndDraw, 1 shows ndTake and 3 show ndTakeAll. A
// single dealt card goes straight to ndTakeAll, with no offer in between.
void CardRand::_refreshButtons()
{
    int taken = 0;
    for (int i = 0; i < _dealt; ++i) {
        if (const CardRandNode* card = _card(i); card != nullptr && card->isTaked) {
            ++taken;
        }
    }
    if (taken > 0 && taken < _dealt) {
        _show(ndAppear, false);
        _show(ndDraw, false);
        _show(ndTakeAll, false);
        // Only the change into this state asks for the offer, so later refreshes do not call
        // DoShow again.
        if (!_shown(ndTake)) {
            _show(ndTake, true);
            bool offered = false;
            if (StageRandCost* cost = randCost.get()) {
                const Engine::Ref<CardRand> self(this);
                offered = cost->DoShow(*GameLogicGlobal::getInstance()->activeRand(), [self] {
                    if (CardRand* card = self.get()) {
                        card->DoTakeAll();
                    }
                });
                cost->gameObject()->SetActive(offered);
            }
            // Without an offer to answer, the plain closing panel takes its place.
            _show(ndScreenClose, !offered);
        }
    } else if (taken == 0) {
        _show(ndAppear, !_isDrawed);
        _show(ndDraw, _isDrawed);
        _show(ndTake, false);
        _show(ndTakeAll, false);
    } else {
        _show(ndAppear, false);
        _show(ndDraw, false);
        _show(ndTake, false);
        _show(ndTakeAll, true);
    }
    MainCanvas::OnObjectDirty();
}

// A tap closes the round only once a card is taken; before that it does nothing.
void CardRand::DoTap()
{
    for (int i = 0; i < _dealt; ++i) {
        if (const CardRandNode* card = _card(i); card != nullptr && card->isTaked) {
            DoClose();
            return;
        }
    }
}

void CardRand::DoClose()
{
    const Engine::Button* close = btClose.get();
    if (!_isOpen || close == nullptr || !close->gameObject()->activeSelf()) {
        return;
    }
    for (int i = 0; i < _dealt; ++i) {
        CardRandNode* card = _card(i);
        if (card == nullptr || !card->isTaked) {
            continue;
        }
        if (Engine::GameObject* widget = card->randResult()) {
            // Undoes any turn the face got during the round before it flies off.
            widget->transform()->SetRotation(_oriQuaternion);
            StageTop::DoFlyToCoin(widget);
        }
    }
    _isOpen = false;
    SkillSelect::UnlockScreen(ViewName);
    Engine::Debug::Log("CardRand closed");
    // The base trigger is held back until here, so it runs when the round is over and the screen
    // unlocked, not when the cards are dealt.
    MissionObject::OnTriggered();
}

} // namespace Game
