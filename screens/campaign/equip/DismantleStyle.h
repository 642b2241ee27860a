#pragma once
// The yield of dismantling, and the two looks its totals are shown in: 0 iron only, 1 coin
// and iron.
#include "engine/Json.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "progression/EquipData.h"

#include <cstdint>
#include <vector>

namespace Game {

class DismantleStyle {
public:
    Engine::Ref<Engine::RectTransform> node;
    // May be absent.
    Engine::Ref<Engine::Graphic> txtCoin;
    Engine::Ref<Engine::Graphic> txtIron;

    QV_JSON(DismantleStyle, node, txtCoin, txtIron)

    struct Yield {
        int32_t coin = 0;
        int32_t iron = 0;
    };

    // Level refund plus the quality's base reward; the base part is 0 without a table entry.
    static Yield GetYield(const EquipData& eqData);
    // Shows exactly style `index` (none when it is out of range) with the totals.
    static void Show(const std::vector<DismantleStyle>& styles, int index, int64_t coin, int64_t iron);
};

} // namespace Game
