/*
 * Decides which tutorial guide is current and brings the hand and the mask in line with it. Save
 * changes and target registrations merely raise a dirty flag; FixedUpdate consumes it, so several
 * changes between two physics steps cost one evaluation. The evaluation moves the progress index
 * kept inside the sequences of MgrGuide, closes guides on the way and leaves the chosen template
 * for the view refresh, which must therefore run second. Targets register here by key, and the
 * view later asks for them by the same key.
 */
#include "guide/GuideCtrl.h"

#include "account/MgrData.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/ui/MainCanvas.h"
#include "framework/ui/ViewStack.h"
#include "guide/GuideMask.h"
#include "guide/GuideView.h"

#include <algorithm>

namespace Game {

QV_REGISTER_TYPE(GuideCtrl)

void GuideCtrl::Awake()
{
    _existing.Reset(this);
    // The pointers lead into the map owned by MgrGuide. Map nodes do not move, so they hold as
    // long as the entries are not erased, and an index advanced here is advanced in the shared
    // sequence.
    for (auto& [firstId, seq] : MgrGuide::getInstance()->guideSequences()) {
        guideSeqs.push_back(&seq);
    }
    std::stable_sort(guideSeqs.begin(), guideSeqs.end(),
        [](const MgrGuide::GuideSequence* a, const MgrGuide::GuideSequence* b) { return a->firstGuideId < b->firstGuideId; });
    // Forces a first evaluation even if no save change follows.
    _activeDirty = true;
}

void GuideCtrl::OnEnable()
{
    MgrData* data = MgrData::getInstance();
    _dirtySource.Reset(data);
    // The listener captures a Ref and checks it before use, so a call arriving after the
    // controller is gone does nothing.
    _dirtyListenerId = data->dirtyListener.Add([self = Engine::Ref<GuideCtrl>(this)] {
        if (GuideCtrl* ctrl = self.get()) {
            ctrl->_activeDirty = true;
        }
    });
}

void GuideCtrl::OnDisable()
{
    // The store may be gone first when everything is torn down.
    if (MgrData* data = _dirtySource.get()) {
        data->dirtyListener.Remove(_dirtyListenerId);
    }
    _dirtySource.Reset(nullptr);
    _dirtyListenerId = 0;
}

void GuideCtrl::RegisterGuideTarget(GuideTarget* target)
{
    guideTargets[target->targetKeyId].push_back(Engine::Ref<GuideTarget>(target));
    _activeDirty = true;
}

void GuideCtrl::UnRegisterGuideTarget(GuideTarget* target)
{
    const auto it = guideTargets.find(target->targetKeyId);
    if (it != guideTargets.end()) {
        // Also sweeps out references whose target has already been destroyed. The key's list stays
        // in the map even when empty, which the lookup treats like an unknown key.
        std::erase_if(it->second, [target](const Engine::Ref<GuideTarget>& t) { return t.get() == target || t.get() == nullptr; });
    }
    _activeDirty = true;
}

GuideTarget* GuideCtrl::GetGuideTarget(int32_t targetId, const GuideTarget::ActiveCondition* cond) const
{
    const auto it = guideTargets.find(targetId);
    if (it == guideTargets.end()) {
        return nullptr;
    }
    for (const Engine::Ref<GuideTarget>& ref : it->second) {
        GuideTarget* target = ref.get();
        if (target != nullptr && target->CheckCondition(cond)) {
            return target;
        }
    }
    return nullptr;
}

void GuideCtrl::FixedUpdate()
{
    if (!_activeDirty) {
        return;
    }
    // Lowered before the evaluation, so that a change signalled while guides are being closed
    // raises it again and gets its own pass in the next step.
    _activeDirty = false;
    // Outside the main scene the change is dropped until the next one.
    if (ViewStack::getInstance() == nullptr) {
        return;
    }
    _evaluate();
    _refreshView();
}

void GuideCtrl::_evaluate()
{
    MgrGuide* guides = MgrGuide::getInstance();
    _activeGuideTmpl = nullptr;
    for (MgrGuide::GuideSequence* seq : guideSeqs) {
        // One pass can skip several guides: in a chain 5, 6, 7 with 5 saved as closed, 6 meeting
        // its close conditions and 7 its show conditions, activeIndex goes from 0 to 2 and 7 is
        // chosen. Closing is tested before showing, so a guide already fulfilled is not shown. An
        // absent close list counts as met and closes the guide at once.
        while (seq->activeIndex >= 0 && static_cast<size_t>(seq->activeIndex) < seq->seqList.size()) {
            const MgrGuide::GuideTemplate* guide = seq->seqList[static_cast<size_t>(seq->activeIndex)];
            if (guides->IsGuideClosed(guide->id)) {
                ++seq->activeIndex;
            } else if (guides->IsConditionMatch(guide->closeConditions)) {
                guides->DoGuideClosed(guide->id);
                ++seq->activeIndex;
            } else if (guides->IsConditionMatch(guide->showConditions)) {
                _activeGuideTmpl = guide;
                return;
            } else {
                // This sequence waits; a later one may still have a guide to show.
                break;
            }
        }
    }
}

void GuideCtrl::_refreshView()
{
    if (_activeGuideTmpl == nullptr) {
        if (GuideView* view = GuideView::getInstance()) {
            Engine::Destroy(view->gameObject());
        }
        GuideMask::ShowGuideMask(nullptr);
        return;
    }
    GuideView* view = GuideView::getInstance();
    if (view == nullptr) {
        const ViewStack* stack = ViewStack::getInstance();
        const Engine::RectTransform* main = stack->mainView.get();
        const Engine::GameObject* prefab = Engine::Resources::LoadTemplate(GuideViewPath);
        if (prefab == nullptr || main == nullptr) {
            Engine::Debug::LogError(std::string("guide view missing: ") + GuideViewPath);
            return;
        }
        Engine::GameObject* made = MainCanvas::GameInstantiate(prefab, main->parent());
        made->SetName(prefab->name());
        view = made->GetComponent<GuideView>();
        if (view == nullptr) {
            Engine::Debug::LogError(std::string("guide view has no GuideView: ") + GuideViewPath);
            return;
        }
    }
    // Runs even when the guide is the same as before, because the registered targets may have
    // changed and the best one has to be picked again.
    view->ShowGuide(*_activeGuideTmpl);
}

} // namespace Game
