#pragma once
// The chapter selection view: one page per real chapter to swipe through; the player confirms
// one of the opened chapters as the selected chapter.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "framework/widget/PageView.h"

namespace Game {

class ChapterSelect : public Engine::Component {
    QV_COMPONENT(ChapterSelect, Engine::Component, "Game.ChapterSelect")
    QV_FIELDS(chapterPrefab, nameAnimator, txtName, pageView, pageWidth, txtUnlock, btSelect)

public:
    static constexpr const char* ViewName = "ChapterSelect";

    Engine::Ref<Engine::GameObject> chapterPrefab;
    Engine::Ref<Engine::Animator> nameAnimator;
    Engine::Ref<Engine::Graphic> txtName;
    Engine::Ref<PageView> pageView;
    // Distance between page centres.
    float pageWidth = 1100.0f;
    Engine::Ref<Engine::Graphic> txtUnlock;
    Engine::Ref<Engine::Button> btSelect;

    void ToChapter(int chapterId);
    void DoConfirm();
    void DoClose();

    void Awake() override;
    void OnDestroy() override;

    int chapterId() const { return _chapterId; }

private:
    int _chapterId = 0;
    Engine::Event<int>::Id _pageChanged = 0;
    Engine::Event<>::Id _beginDrag = 0;
    Engine::Event<>::Id _endDrag = 0;
};

} // namespace Game
