/*
 * Picks the lowest chapter id from 2 up whose data has guideNewChapter 0 and shows it in a popup
 * until DoClose marks it. The id travels in the static _guideChapterId, as creating the popup
 * passes no argument, so it must be set before the popup exists for Awake to read it.
 */
#include "screens/campaign/chapter/ChapterNewGuide.h"

#include "engine/Runtime.h"
#include "framework/config/TextFormat.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/MainCanvas.h"
#include "framework/ui/ViewStack.h"
#include "progression/MgrChapter.h"

#include <string>

namespace Game {

QV_REGISTER_TYPE(ChapterNewGuide)
QV_REGISTER_METHODS(ChapterNewGuide, DoClose)

void ChapterNewGuide::CheckGuideNewChapter(const Engine::GameObject* prefab)
{
    _guideChapterId = 0;
    MgrChapter* chapters = MgrChapter::getInstance();
    // With chapter 2 marked and 3 and 4 unmarked, the loop stops at 3. Ids without data are passed
    // over.
    for (int id = 2; id <= chapters->maxChapterId(); ++id) {
        const MgrChapter::ChapterData* data = chapters->GetChapterData(id);
        if (data != nullptr && data->guideNewChapter == 0) {
            _guideChapterId = id;
            break;
        }
    }
    if (_guideChapterId == 0 || prefab == nullptr) {
        return;
    }
    // Without a view stack the popup goes under the main canvas, and without a canvas it stands
    // alone.
    if (ViewStack* stack = ViewStack::getInstance()) {
        stack->CreatePopupView(ViewName, prefab, false);
    } else if (MainCanvas* canvas = MainCanvas::getInstance()) {
        MainCanvas::GameInstantiate(prefab, canvas->transform())->SetName(ViewName);
    } else {
        Engine::Instantiate(prefab)->SetName(ViewName);
    }
}

void ChapterNewGuide::Awake()
{
    if (_guideChapterId == 0) {
        return;
    }
    Utility::GameUI::SetSprite(
        imgIcon.get(), Utility::TextFormat::Format("MainScene/Chapter/{0}", {_guideChapterId}));
    if (const MgrChapter::ChapterTemplate* tmpl = MgrChapter::getInstance()->GetChapterTemplate(_guideChapterId)) {
        Utility::GameUI::SetText(txtDesc.get(), tmpl->desc);
    }
}

void ChapterNewGuide::DoClose()
{
    // Marked before the reset, while the static still holds the id.
    MgrChapter::getInstance()->SetChapterNewGuide(_guideChapterId);
    _guideChapterId = 0;
    ViewStack::CloseStackPopup(ViewName);
    // Covers a popup that was not created through the stack.
    if (Engine::IsAlive(gameObject())) {
        Engine::Destroy(gameObject());
    }
}

} // namespace Game
