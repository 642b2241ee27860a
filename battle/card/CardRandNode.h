#pragma once
// One card of the card draw: holds the reward widget dealt to it, shows it face up or down, and
// adds its reward to the run's loot when taken.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"

namespace Game {

class ICardRandResult;

class CardRandNode : public Engine::Component {
    QV_COMPONENT(CardRandNode, Engine::Component, "Game.CardRandNode")
    QV_FIELDS(nodeResult, txtDesc, txtAmount)

public:
    // The parent of the reward widget.
    Engine::Ref<Engine::Transform> nodeResult;
    Engine::Ref<Engine::Graphic> txtDesc;
    Engine::Ref<Engine::Graphic> txtAmount;
    bool isTaked = false;

    void Awake() override;

    // Once per card: the reward goes to the loot and the card turns over.
    void DoTake();
    void DoGoBack();
    // Exchanges the two cards' rewards, each keeping its place under its new card.
    void SwitchRandResult(CardRandNode& other);
    // A previous widget goes; none leaves the card idle.
    void SetRandResult(Engine::GameObject* result);
    Engine::GameObject* randResult() const { return _randResult.get(); }

private:
    void _play(const char* state);
    void _showResult();

    Engine::Ref<Engine::GameObject> _randResult;
    Engine::Ref<Engine::Animator> _animator;
};

} // namespace Game
