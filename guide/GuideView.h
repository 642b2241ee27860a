#pragma once
// The pointing hand of the tutorial guide: points at the best visible target of the guide
// shown and has the mask darken the screen around it.
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/SingletonBehaviour.h"
#include "guide/GuideTarget.h"
#include "guide/MgrGuide.h"

#include <optional>

namespace Game {

class GuideView : public Utility::SingletonBehaviour<GuideView> {
    QV_COMPONENT(GuideView, Utility::SingletonBehaviour<GuideView>, "Game.GuideView")
    QV_FIELDS(ndTarget)

public:
    // The hand graphic, turned to point.
    Engine::Ref<Engine::RectTransform> ndTarget;

    void ShowGuide(const MgrGuide::GuideTemplate& guideTmpl);

    GuideTarget* guideShowTarget() const { return _guideShowTarget.get(); }

    void Update() override;

private:
    void _place();

    Engine::Ref<GuideTarget> _guideShowTarget;
    // The hand's offset from the target as laid out (below it, pointing up); taken at the
    // first placement.
    std::optional<Engine::Vector2> _handOffset;
    int32_t _loggedGuideId = 0;
    Engine::Ref<GuideTarget> _loggedTarget;
    bool _loggedNone = false;
};

} // namespace Game
