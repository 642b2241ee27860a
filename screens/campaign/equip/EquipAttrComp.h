#pragma once
// One attribute row of the equipment detail: the value at the piece's level with the next
// level's gain, or, below the attribute's first quality, the locked text with that quality.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "progression/EquipData.h"
#include "progression/MgrEquip.h"

#include <string>

namespace Game {

class EquipAttrComp : public Engine::Component {
    QV_COMPONENT(EquipAttrComp, Engine::Component, "Game.EquipAttrComp")
    QV_FIELDS(imgLock, txtDesc, txtLockDesc, formatNextLevelEffect, formatUnlock, compSpaceY)

public:
    Engine::Ref<Engine::Image> imgLock;
    Engine::Ref<Engine::Graphic> txtDesc;
    Engine::Ref<Engine::Graphic> txtLockDesc;
    std::string formatNextLevelEffect = "(<color=#00ff00>+{0:D}</color>)";
    std::string formatUnlock = "(<color=#{0}>{1}</color> unlock)";
    float compSpaceY = 5.0f;
    // The row's height with its spacing, from the last ShowAttr.
    float attrHeight = 0.0f;

    void ShowAttr(const EquipData& eqData, const MgrEquip::EquipAttributeTemplate& attrTmpl);
};

} // namespace Game
