#pragma once
// The demo main scene with the hero screens at hand: pieces of equipment made to order, the
// hero detail opened for an owned hero, and the popups found by name.
#include "engine/Resources.h"
#include "progression/MgrEquip.h"
#include "progression/MgrEquipData.h"
#include "screens/campaign/hero/HeroMain.h"
#include "support/MainPageTest.h"

namespace TestSupport {

class HeroScreenTest : public MainPageTest {
protected:
    // A new piece in the bag; its id.
    static int Piece(int tmplId, int quality = 1, int level = 1)
    {
        const Game::MgrEquip::EquipTemplate* tmpl = Game::MgrEquip::getInstance()->GetEquipTemplate(tmplId);
        return tmpl != nullptr ? Game::MgrEquipData::getInstance()->CreateEquipData(*tmpl, level, quality)->id : 0;
    }
    static std::shared_ptr<Game::EquipData> Data(int id) { return Game::MgrEquipData::getInstance()->GetEquipData(id); }

    // The hero detail pushed as the hero list's tile does it.
    Game::HeroMain* OpenHeroMain(int heroId)
    {
        Game::ViewStack::getInstance()->PushSecondaryView(Game::HeroMain::ViewName,
            Engine::Resources::LoadTemplate("MainScene/Hero/HeroMain"), [heroId](Engine::GameObject* view) {
                view->GetComponent<Game::HeroMain>()->ShowHero(heroId);
            });
        Frames(2);
        Engine::GameObject* view = Secondary(Game::HeroMain::ViewName);
        return view != nullptr ? view->GetComponent<Game::HeroMain>() : nullptr;
    }
    template <class T>
    static T* PopupComp(const std::string& name)
    {
        Engine::GameObject* obj = Popup(name);
        return obj != nullptr ? obj->GetComponent<T>() : nullptr;
    }
};

} // namespace TestSupport
