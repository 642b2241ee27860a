/*
 * Keeps one reward widget on a card and plays the card's animations around it. SetRandResult puts
 * a widget in, SwitchRandResult trades widgets with another card, and DoTake pays out whichever
 * widget the card holds at that moment. The widget is reached through its ICardRandResult
 * component, so a card without one still flips but grants nothing.
 */
#include "battle/card/CardRandNode.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "screens/economy/card/ICardRandResult.h"

namespace Game {

QV_REGISTER_TYPE(CardRandNode)

void CardRandNode::Awake() { _animator.Reset(GetComponent<Engine::Animator>()); }

void CardRandNode::_play(const char* state)
{
    if (Engine::Animator* animator = _animator.get()) {
        animator->Play(state, -1, 0.0f);
    }
}

void CardRandNode::DoTake()
{
    if (isTaked) {
        return;
    }
    // Set before the reward is asked for, so a repeated call neither grants again nor replays the
    // flip.
    isTaked = true;
    if (Engine::GameObject* result = _randResult.get()) {
        if (ICardRandResult* reward = result->GetComponent<ICardRandResult>()) {
            reward->DoTakeResult();
        }
    }
    _play("flip");
}

void CardRandNode::DoGoBack() { _play("goBack"); }

void CardRandNode::_showResult()
{
    if (Engine::GameObject* result = _randResult.get()) {
        if (ICardRandResult* reward = result->GetComponent<ICardRandResult>()) {
            reward->DoShow(txtDesc.get(), txtAmount.get());
        }
    }
}

void CardRandNode::SetRandResult(Engine::GameObject* result)
{
    // The old widget is destroyed before the new one is stored, so the widget already held must
    // not be passed in again.
    if (Engine::GameObject* old = _randResult.get()) {
        Engine::Destroy(old);
    }
    _randResult.Reset(result);
    if (result == nullptr) {
        _play("idle");
        return;
    }
    _showResult();
    isTaked = false;
}

void CardRandNode::SwitchRandResult(CardRandNode& other)
{
    Engine::GameObject* mine = _randResult.get();
    Engine::GameObject* theirs = other._randResult.get();
    const auto move = [](Engine::GameObject* widget, Engine::Transform* to) {
        if (widget == nullptr) {
            return;
        }
        // The local pose is read before SetParent and written back after it, so reparenting cannot
        // shift the widget.
        const Engine::Vector3 at = widget->transform()->localPosition();
        const Engine::Quaternion turn = widget->transform()->localRotation();
        const Engine::Vector3 scale = widget->transform()->localScale();
        widget->transform()->SetParent(to, false);
        widget->transform()->SetLocalPosition(at);
        widget->transform()->SetLocalRotation(turn);
        widget->transform()->SetLocalScale(scale);
    };
    move(mine, other.nodeResult.get());
    move(theirs, nodeResult.get());
    _randResult.Reset(theirs);
    other._randResult.Reset(mine);
    // The text fields belong to the cards and stay behind, so both cards must write theirs again.
    _showResult();
    other._showResult();
}

} // namespace Game
