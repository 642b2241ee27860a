#pragma once
// The demo main scene entered by a player past the tutorial, with the heroes a test gives.
#include "account/MgrPlayer.h"
#include "account/MgrRoot.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/ViewStack.h"
#include "progression/MgrChapter.h"
#include "framework/core/QvMain.h"
#include "framework/sdk/SdkService.h"
#include "support/CommitQueue.h"
#include "support/EngineTest.h"

#include <fstream>
#include <initializer_list>
#include <string>

namespace TestSupport {

class MainPageTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(DemoAssetsPath());
        const int tutorialDone = Game::MgrChapter::getInstance()->guideChapterCompleteFuncId();
        root->CostFuncOpend(tutorialDone);
        // Not a first visit: no starting stock.
        root->dataRoot->createTime = static_cast<int>(clock->UnixSeconds());
        // Videos play for 2 s and need a signed-in player; commits stay queued for reading.
        Engine::Application::SetSetting("sdk.ad.videoSeconds", 2.0);
        // The demo store's catalogue, so that store purchases can run.
        std::ifstream settings(DemoAssetsPath() / "ProjectSettings.json");
        Engine::Application::SetSetting("sdk.store.catalog", Engine::Json::parse(settings).at("sdk.store.catalog"));
        QV::QvMain::Get<QV::SdkService>().SetUserId("player");
        HoldCommits();
    }

    void Own(std::initializer_list<int> heroIds)
    {
        Game::MgrPlayer* players = Game::MgrPlayer::getInstance();
        for (int id : heroIds) {
            players->OpenPlayer(Game::MgrPlayer::CreatePlayerData(id));
        }
    }

    void TearDown() override
    {
        Engine::Input::ReleaseAll();
        EngineTest::TearDown();
    }

    // A finger down at one screen point, moved to another in five steps, and lifted. The drag
    // counts from the first step, the one past the threshold.
    void Swipe(Engine::Vector2 from, Engine::Vector2 to)
    {
        Engine::Input::TouchDown(0, from);
        for (int i = 1; i <= 5; ++i) {
            Engine::Input::TouchMove(0, from + (to - from) * (static_cast<float>(i) / 5.0f));
        }
        Engine::Input::TouchUp(0);
        Frames(7);
    }

    void EnterMainScene()
    {
        Engine::SceneManager::LoadScene("MainScene");
        Frames(2);
    }

    // Queued commits of an action, with their parameters.
    static std::vector<Engine::Json> Commits(const std::string& funcName)
    {
        std::vector<Engine::Json> out;
        for (const Engine::Json& action : QueuedCommitActions()) {
            if (action.value("funcName", "") == funcName) {
                out.push_back(action["funcParams"]);
            }
        }
        return out;
    }
    static Engine::GameObject* Find(const std::string& path) { return Engine::GameObject::Find(path); }
    static Engine::GameObject* Popup(const std::string& name) { return Find("Canvas/ViewRoot/PopupRoot/" + name); }
    static Engine::GameObject* Secondary(const std::string& name)
    {
        return Find("Canvas/ViewRoot/SecondaryRoot/" + name);
    }
    // Presses the button at a path under an object; false when it is not there or not pressable.
    static bool Press(Engine::GameObject* under, const std::string& path)
    {
        Engine::Transform* t = under != nullptr ? under->transform()->Find(path) : nullptr;
        Engine::Button* bt = t != nullptr ? t->gameObject()->GetComponent<Engine::Button>() : nullptr;
        return bt != nullptr && bt->Click();
    }
    static std::string TextAt(Engine::GameObject* under, const std::string& path)
    {
        Engine::Transform* t = under != nullptr ? under->transform()->Find(path) : nullptr;
        Engine::Text* txt = t != nullptr ? t->gameObject()->GetComponent<Engine::Text>() : nullptr;
        return txt != nullptr ? txt->text : std::string("<none>");
    }

    // The account of the current test (the singletons are made afresh for each).
    struct RootAccess {
        Game::MgrRoot* operator->() const { return Game::MgrRoot::getInstance(); }
    };
    RootAccess root;
};

} // namespace TestSupport
