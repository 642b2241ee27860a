/*
 * Keeps the identity of one equipment drop beside its visuals, so that the touch grants the same
 * template and quality that Awake displayed.
 */
#pragma once
// An equipment piece on the floor, named by the drop table's parameters (template id, quality).
#include "battle/pickup/DropBehaviour.h"
#include "battle/pickup/DropFlyInfo.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Game {

class DropEquip : public DropBehaviour {
    QV_COMPONENT(DropEquip, DropBehaviour, "Game.DropEquip")
    QV_FIELDS(imgIcon, effects, activeEffect, txtInfo, flyInfo)

public:
    Engine::Ref<Engine::Image> imgIcon;
    GameShootEffect effects;
    Engine::Ref<Engine::GameObject> activeEffect;
    Engine::Ref<Engine::Graphic> txtInfo;
    DropFlyInfo flyInfo;

    void Awake() override;

    int equipTmplId() const { return _equipTmplId; }
    int equipQuality() const { return _equipQuality; }

protected:
    void OnDropComplete() override;
    void OnTouch() override;

private:
    int _equipTmplId = 0;
    int _equipQuality = 1;
    // True once Awake has found the template; OnTouch relies on it instead of looking the template
    // up again. A missing quality row doesn't clear it.
    bool _hasTmpl = false;
};

} // namespace Game
