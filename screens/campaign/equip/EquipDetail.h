/*
 * Declares the popup's scene references, its button handlers and the state they share. Open is the
 * usual way in: it gets the view from ViewStack and calls ShowEquip, which has to accept a piece
 * before the handlers have anything to act on. The registered Do methods then work on that
 * remembered piece, template and hero.
 */
#pragma once
// The popup over one piece of equipment: its attributes, and upgrading, equipping on the hero
// the screen was opened for, unequipping and dismantling it.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/effect/GameShootEffect.h"
#include "progression/EquipData.h"
#include "progression/MgrEquip.h"
#include "screens/campaign/equip/EquipAttrComp.h"

#include <memory>
#include <optional>
#include <vector>

namespace Game {

class EquipDetail : public Engine::Component {
    QV_COMPONENT(EquipDetail, Engine::Component, "Game.EquipDetail")
    QV_FIELDS(imgQualityBase, imgQualityHigh, imgTag, imgIcon, subTypeTag, txtName, txtQuality, txtType, txtLevel,
        txtSubType, upgradeCost, attrPrefab, attrList, btUpgrade, btEquip, btUnequip, btDismantle, btUpgradeMaxLv,
        upgradeEffect, equipEffect, dismantlePrefab)

public:
    // Opening and closing must use the same name, as ViewStack gets nothing else to find the popup
    // by when closing.
    static constexpr const char* ViewName = "EquipDetail";

    Engine::Ref<Engine::Image> imgQualityBase;
    Engine::Ref<Engine::Image> imgQualityHigh;
    Engine::Ref<Engine::Image> imgTag;
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<Engine::Image> subTypeTag;
    Engine::Ref<Engine::Graphic> txtName;
    Engine::Ref<Engine::Graphic> txtQuality;
    Engine::Ref<Engine::Graphic> txtType;
    Engine::Ref<Engine::Graphic> txtLevel;
    Engine::Ref<Engine::Graphic> txtSubType;
    Engine::Ref<Engine::Graphic> upgradeCost;
    // Carries an EquipAttrComp.
    Engine::Ref<Engine::GameObject> attrPrefab;
    Engine::Ref<Engine::ScrollRect> attrList;
    Engine::Ref<Engine::Button> btUpgrade;
    Engine::Ref<Engine::Button> btEquip;
    Engine::Ref<Engine::Button> btUnequip;
    Engine::Ref<Engine::Button> btDismantle;
    // Takes the place of btUpgrade at the level cap; both are hidden when the cap is 1.
    Engine::Ref<Engine::RectTransform> btUpgradeMaxLv;
    // Either effect may be left unset, in which case it is skipped.
    std::optional<GameShootEffect> upgradeEffect;
    std::optional<GameShootEffect> equipEffect;
    Engine::Ref<Engine::GameObject> dismantlePrefab;

    // Opens the popup from its template for a piece and the hero (template id) it is shown for.
    static EquipDetail* Open(const Engine::GameObject* prefab, int equipId, int hero);

    // Keeps the former piece on display if the new one can't be resolved.
    void ShowEquip(int equipId, int hero);
    void DoUpgrade();
    void DoEquip();
    void DoUnequip();
    void DoDismantle();
    void DoClose();

    void Awake() override;

    // Null until ShowEquip has accepted a piece.
    const EquipData* eqData() const { return _eqData.get(); }

private:
    void _showAttrs();
    void _showUpgrade();

    // Pool of attribute rows; it grows to the longest list shown and surplus rows are deactivated.
    std::vector<Engine::Ref<EquipAttrComp>> _attrCompList;
    std::shared_ptr<EquipData> _eqData;
    // Not owned; set together with _eqData.
    const MgrEquip::EquipTemplate* _eqTmpl = nullptr;
    // The hero DoEquip puts the piece on, not necessarily its present wearer.
    int _hero = 0;
    Engine::Ref<Engine::Animator> _animator;
};

} // namespace Game
