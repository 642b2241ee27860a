/*
 * Works out the health a buff adds as its value times the hero's maxHp, and writes the whole
 * number to the label.
 */
#include "hero/effect/BuffEffectShower.h"

#include "framework/ui/GameUI.h"
#include "hero/body/PlayerCtrl.h"
#include "skill/buff/Buff.h"
#include "skill/owner/BuffOwner.h"

#include <cmath>
#include <limits>

namespace Game {

QV_REGISTER_TYPE(BuffEffectShower)

void BuffEffectShower::Show(const Skill::Buff& bf)
{
    if (bf.getBuffTmpl().buffStyle.buffType != Skill::BuffTmpl::Type_HpMax) {
        return;
    }
    const Skill::BuffOwner* owner = bf.getOwner();
    const Engine::GameObject* obj = owner != nullptr ? owner->gameObject.get() : nullptr;
    const PlayerCtrl* ctrl = obj != nullptr ? obj->GetComponent<PlayerCtrl>() : nullptr;
    // Without a hero or its info the label keeps the text it had.
    if (ctrl == nullptr || ctrl->logic.info == nullptr) {
        return;
    }
    // Saturated: a value from the tables must not overflow the cast.
    const double added = std::trunc(static_cast<double>(bf.value) * ctrl->logic.info->maxHp);
    const double limit = std::numeric_limits<int32_t>::max();
    // The fraction is cut toward zero, so 187.5 shows 187 and -187.5 shows -187. Clamping does not
    // remove a NaN, hence its own case, shown as 0.
    const int32_t shown = std::isnan(added) ? 0 : static_cast<int32_t>(std::clamp(added, -limit, limit));
    Utility::GameUI::SetText(desc.get(), "{0}", shown);
}

} // namespace Game
