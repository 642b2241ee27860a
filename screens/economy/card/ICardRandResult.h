#pragma once
// A card-draw face: remembers its reward when created (read from the battle's drop globals),
// writes it into the card's texts, and adds it to the run's loot when the card is taken.
#include "engine/Component.h"
#include "engine/ui/Graphic.h"

namespace Game {

class ICardRandResult : public Engine::Component {
    QV_COMPONENT(ICardRandResult, Engine::Component, "Game.ICardRandResult")

public:
    virtual void DoShow(Engine::Graphic* txtDesc, Engine::Graphic* txtAmt) = 0;
    virtual void DoTakeResult() = 0;
};

} // namespace Game
