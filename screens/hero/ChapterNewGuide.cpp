/*
 * Picks the lowest-numbered chapter still waiting for its introduction, keeps the id in a static
 * that outlives the call, and opens a popup whose closing records it.
 */
#include "screens/hero/ChapterNewGuide.h"

#include "engine/Runtime.h"
#include "progression/MgrChapter.h"

namespace Game {

QV_REGISTER_TYPE(ChapterNewGuide)

void ChapterNewGuide::CheckGuideNewChapter(const Engine::GameObject* prefab)
{
    _guideChapterId = 0;
    MgrChapter* chapters = MgrChapter::getInstance();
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
    Engine::Instantiate(prefab)->SetName("ChapterNewGuide");
}

void ChapterNewGuide::DoClose()
{
    // The id has to go out before the reset, or chapter 0 would be recorded instead.
    MgrChapter::getInstance()->SetChapterNewGuide(_guideChapterId);
    _guideChapterId = 0;
    Engine::Destroy(gameObject());
}

} // namespace Game
