/*
 * One base does the work for three currencies: a subclass supplies its drop type and name key
 * through the protected constructor, and CardAether alone extends DoShow.
 */
#pragma once
// The faces of an amount of coins, diamonds or aether: the currency's name key and the amount.
#include "screens/economy/card/ICardRandResult.h"
#include "engine/TypeRegistry.h"

namespace Game {

class CardCurrency : public ICardRandResult {
    QV_COMPONENT(CardCurrency, ICardRandResult, "Game.CardCurrency")

public:
    void Awake() override;
    void DoShow(Engine::Graphic* txtDesc, Engine::Graphic* txtAmt) override;
    void DoTakeResult() override;

    int amount() const { return _amount; }

protected:
    CardCurrency(int dropType, const char* nameKey) : _dropType(dropType), _nameKey(nameKey) {}

private:
    int _dropType;
    // Not owned or copied, so the text must outlive the card; the subclasses pass string literals,
    // which do.
    const char* _nameKey;
    // Stays 0 until Awake reads the drop globals.
    int _amount = 0;
};

class CardCoin : public CardCurrency {
    QV_COMPONENT(CardCoin, CardCurrency, "Game.CardCoin")

public:
    CardCoin();
};

class CardDiamond : public CardCurrency {
    QV_COMPONENT(CardDiamond, CardCurrency, "Game.CardDiamond")

public:
    CardDiamond();
};

class CardAether : public CardCurrency {
    QV_COMPONENT(CardAether, CardCurrency, "Game.CardAether")

public:
    CardAether();
    void DoShow(Engine::Graphic* txtDesc, Engine::Graphic* txtAmt) override;
};

} // namespace Game
