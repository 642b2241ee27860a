#pragma once
// A result popup for one dismantled piece: its coin and iron. The single-piece dismantle itself
// shows the shared reward popup; this one is opened by whoever wants the piece's own result look.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "progression/EquipData.h"

namespace Game {

class EquipDismantleSoloResult : public Engine::Component {
    QV_COMPONENT(EquipDismantleSoloResult, Engine::Component, "Game.EquipDismantleSoloResult")
    QV_FIELDS(txtCoin, txtIron)

public:
    static constexpr const char* ViewName = "EquipDismantleSoloResult";

    Engine::Ref<Engine::Graphic> txtCoin;
    Engine::Ref<Engine::Graphic> txtIron;

    // The yield is read from the piece as it is now: call it before the piece is destroyed.
    static EquipDismantleSoloResult* Show(const Engine::GameObject* prefab, const EquipData& eqData);
    void DoClose();
};

} // namespace Game
