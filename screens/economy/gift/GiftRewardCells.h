#pragma once
// What the sign-in, daily gift and time-limited gift rows share: their display cells of a
// reward's rows, and granting a drop with the reward popup.
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "progression/ExtraDropParam.h"
#include "progression/gift/DropShow.h"

#include <optional>
#include <vector>

namespace Game {

class GiftRewardCells {
public:
    // One cell per display row (created from the template under the node when missing),
    // surplus cells hidden.
    static void Show(const std::optional<std::vector<DropShow>>& shows, Engine::RectTransform* node,
        const Engine::GameObject* cellPrefab, std::vector<Engine::Ref<Engine::GameObject>>& cells);
    // Rolls the drop once on the run generator, grants every result and shows them; under a main
    // canvas the counters are held back until the popup's flies land.
    static void GrantDrop(const ExtraDropParam& drop);
};

} // namespace Game
