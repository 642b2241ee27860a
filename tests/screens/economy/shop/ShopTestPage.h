/*
 * Gives the shop tests the main scene and lookups by section name; OpenShop has to run first,
 * since the lookups search the loaded scene by path.
 */
#pragma once
// The demo main scene with the shop page open.
#include "screens/economy/shop/ShopPage.h"
#include "support/MainPageTest.h"


namespace TestSupport {

class ShopTestPage : public MainPageTest {
protected:
    Engine::GameObject* OpenShop()
    {
        EnterMainScene();
        Frames(1);
        return Find(kShopPath);
    }
    static Engine::GameObject* Section(const std::string& name)
    {
        return Find(std::string(kShopPath) + "/ShopList/Content/" + name);
    }
    template <class T>
    static T* SectionComp(const std::string& name)
    {
        Engine::GameObject* obj = Section(name);
        return obj != nullptr ? obj->GetComponent<T>() : nullptr;
    }
    // A null component counts as not shown, and a component is shown only if its parents are
    // active too.
    static bool Shown(const Engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }

    static constexpr const char* kShopPath = "Canvas/ViewRoot/MainRoot/MainView/Pages/Content/ShopPage/Shop";
};

} // namespace TestSupport
