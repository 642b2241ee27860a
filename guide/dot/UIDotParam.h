#pragma once
// What a row or slot hands to its effect dots when it shows another item: a hero template id,
// an equipment id, or [equipment id, hero template id].
#include "engine/Object.h"
#include "guide/dot/MgrRedDot.h"
#include "guide/dot/UIDotEffect.h"

#include <optional>
#include <vector>

namespace Game {

class UIDotParam {
public:
    std::optional<std::vector<Engine::Ref<UIDotEffect>>> dotEffect;

    void SetDotParam(const MgrRedDot::DotParam& param) const
    {
        if (!dotEffect) {
            return;
        }
        for (const Engine::Ref<UIDotEffect>& ref : *dotEffect) {
            if (UIDotEffect* effect = ref.get()) {
                effect->SetDotParam(param);
            }
        }
    }

    QV_JSON(UIDotParam, dotEffect)
};

} // namespace Game
