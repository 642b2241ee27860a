#pragma once
// What the currency counters' quick links do: show the shop's page of the main screen, then
// scroll the shop to the linking section.
namespace Engine {
class RectTransform;
}

namespace Game {

class MainPageCtrl;
class ShopPage;

class ShopQuickLink {
public:
    static void Open(MainPageCtrl* mainPage, ShopPage* shopPage, const Engine::RectTransform* section);
};

} // namespace Game
