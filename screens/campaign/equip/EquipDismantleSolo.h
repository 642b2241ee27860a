/*
 * Declares a popup that is opened through the static Show, which stores the piece and callback
 * privately, and is then driven by DoDismantle and DoClose. The piece is held from Show until the
 * popup goes, so DoDismantle has to check again that the inventory still knows it.
 */
#pragma once
// The popup that dismantles one piece, worn or not, for its coin and iron.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "progression/EquipData.h"
#include "screens/campaign/equip/DismantleStyle.h"

#include <functional>
#include <memory>
#include <vector>

namespace Game {

class EquipDismantleSolo : public Engine::Component {
    QV_COMPONENT(EquipDismantleSolo, Engine::Component, "Game.EquipDismantleSolo")
    QV_FIELDS(txtName, imgQualityBase, imgQualityHigh, imgTag, imgIcon, txtLevel, subTypeTag, styles)

public:
    static constexpr const char* ViewName = "EquipDismantleSolo";

    Engine::Ref<Engine::Graphic> txtName;
    Engine::Ref<Engine::Image> imgQualityBase;
    Engine::Ref<Engine::Image> imgQualityHigh;
    Engine::Ref<Engine::Image> imgTag;
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<Engine::Graphic> txtLevel;
    Engine::Ref<Engine::Image> subTypeTag;
    // Indexed by yield: entry 1 is picked when there is coin, entry 0 when there is none.
    std::vector<DismantleStyle> styles;

    // cbFunc runs after a completed dismantle.
    static EquipDismantleSolo* Show(
        const Engine::GameObject* prefab, std::shared_ptr<EquipData> eqData, std::function<void()> cbFunc);
    void DoDismantle();
    void DoClose();

private:
    void _show(std::shared_ptr<EquipData> eqData, std::function<void()> cbFunc);

    std::shared_ptr<EquipData> _eqData;
    // May be empty; DoDismantle tests it before calling.
    std::function<void()> _cbFunc;
};

} // namespace Game
