#pragma once
// A reward widget: draws one reward record and may report a press on it.
#include "progression/ExtraDropInstance.h"

#include <functional>
#include <optional>

namespace Game {

class IDropRewardComp {
public:
    using ClickFunc = std::function<void()>;

    virtual ~IDropRewardComp() = default;
    virtual void Show(const ExtraDropInstance& drop, ClickFunc clickFunc) = 0;
    virtual std::optional<ExtraDropInstance> GetDrop() const = 0;
};

} // namespace Game
