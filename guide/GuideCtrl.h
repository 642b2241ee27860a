#pragma once
// Runs the tutorial guide: after any save change or change of the registered targets it walks
// the guide sequences in the next physics step, closes the guides whose close conditions hold,
// and hands the first showable guide to the pointing hand. Created when the first target
// registers; kept across scene loads.
#include "engine/Event.h"
#include "engine/TypeRegistry.h"
#include "framework/core/SingletonBehaviourGlobal.h"
#include "guide/GuideTarget.h"
#include "guide/MgrGuide.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Game {

class MgrData;

class GuideCtrl : public Utility::SingletonBehaviourGlobal<GuideCtrl> {
    QV_COMPONENT(GuideCtrl, Utility::SingletonBehaviourGlobal<GuideCtrl>, "Game.GuideCtrl")

public:
    static constexpr const char* GuideViewPath = "MainScene/Guide/GuideView";

    // The sequences of the guide data, by first guide id.
    std::vector<MgrGuide::GuideSequence*> guideSeqs;
    // Per key, in registration order.
    std::map<int32_t, std::vector<Engine::Ref<GuideTarget>>> guideTargets;

    // The controller when one exists; never makes one (a target going away at teardown).
    static GuideCtrl* existing() { return _existing.get(); }

    void RegisterGuideTarget(GuideTarget* target);
    void UnRegisterGuideTarget(GuideTarget* target);
    // The first target under the key that accepts the condition.
    GuideTarget* GetGuideTarget(int32_t targetId, const GuideTarget::ActiveCondition* cond) const;

    const MgrGuide::GuideTemplate* activeGuideTmpl() const { return _activeGuideTmpl; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void _evaluate();
    void _refreshView();

    static inline Engine::Ref<GuideCtrl> _existing;
    const MgrGuide::GuideTemplate* _activeGuideTmpl = nullptr;
    bool _activeDirty = false;
    Engine::Ref<MgrData> _dirtySource;
    Engine::Event<>::Id _dirtyListenerId = 0;
};

} // namespace Game
