#pragma once
// The root of the main scene. Each time the main scene loads it readies the account for display,
// gives a brand-new account its first stock and sends the player on: into the tutorial chapter
// until that chapter is complete, otherwise to the main page. It also launches every chapter run
// (fresh or resumed from its snapshot) and keeps the views that reward animations fly to.
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "engine/render/Material.h"
#include "framework/core/SingletonBehaviour.h"
#include "progression/MgrChapter.h"

#include <map>
#include <string>

namespace Game {

class MgrRootCtrl : public Utility::SingletonBehaviour<MgrRootCtrl> {
    QV_COMPONENT(MgrRootCtrl, Utility::SingletonBehaviour<MgrRootCtrl>, "Game.MgrRootCtrl")
    QV_FIELDS(mainView, greyMaterial)

public:
    static constexpr const char* MainSceneName = "MainScene";
    // The stock of an account that enters the main scene for the first time.
    static constexpr int FirstAcPoint = 20;
    static constexpr int FirstCoin = 200;

    // Template of the main page.
    Engine::Ref<Engine::GameObject> mainView;
    // What greyed-out images use.
    Engine::Ref<Engine::Material> greyMaterial;

    void Awake() override;

    // Whether a run of the chapter can start: it has stages and its scene exists. Logs why not.
    // Asked before paying for a run.
    static bool CanOpenChapter(const MgrChapter::ChapterTemplate& tmpl);
    // A fresh run of the chapter; pays nothing (the caller has).
    static void OpenChapter(int chapterId);
    // Resumes the run of a snapshot; pays, commits and seeds nothing.
    static void ReOpenChapter(const MgrChapter::ChapterPauseData& data);
    static void CloseChapter();

    // The view registered under tag, or null (also once the view was destroyed).
    static Engine::GameObject* GetGlobalView(const std::string& tag);
    static void SetGlobalView(const std::string& tag, Engine::GameObject* view);

    Engine::GameObject* mainViewInstance() const { return _mainView.get(); }
    Engine::GameObject* chapterInstance() const { return _chapterInstance.get(); }

private:
    // The chapter's drop templates, enhancements and the skills from outside the squad.
    static void _prepareChapterRun(const MgrChapter::ChapterTemplate& tmpl);
    // The chapter's scene template inside the main scene, else its scene by name.
    static void _bringUpChapter(const MgrChapter::ChapterTemplate& tmpl);
    void _enterMainScene();
    // The login when the main scene was started without the boot loader.
    Engine::Routine _login();

    Engine::Ref<Engine::GameObject> _mainView;
    Engine::Ref<Engine::GameObject> _chapterInstance;
    // Created once per process and never emptied.
    static inline std::map<std::string, Engine::Ref<Engine::GameObject>, std::less<>> _globalViews;
};

} // namespace Game
