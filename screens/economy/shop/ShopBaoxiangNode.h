#pragma once
// One chest of the chest shop: opened with keys while enough are held, else by a rewarded video
// while the period's video opens last, else with diamonds. A click shows its detail popup.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/shop/MgrShop.h"

namespace Game {

class ShopBaoxiangNode : public Engine::Component {
    QV_COMPONENT(ShopBaoxiangNode, Engine::Component, "Game.ShopBaoxiangNode")
    QV_FIELDS(btBuy, btAdv, btKey, imgIcon, txtName, txtCost, txtAdv, ndAdv, txtAdvTime, ndAdvTime, keyIcon,
        txtKeyAmount, boxDetailPrefab, boxResultPrefab)

public:
    // The widgets the node and the detail popup draw the same way.
    struct StateWidgets {
        Engine::Button* btBuy = nullptr;
        Engine::Button* btAdv = nullptr;
        Engine::Button* btKey = nullptr;
        Engine::Graphic* txtAdv = nullptr;
        Engine::RectTransform* ndAdv = nullptr;
        Engine::Graphic* txtAdvTime = nullptr;
        Engine::RectTransform* ndAdvTime = nullptr;
        Engine::Image* keyIcon = nullptr;
        Engine::Graphic* txtKeyAmount = nullptr;
    };

    Engine::Ref<Engine::Button> btBuy;
    Engine::Ref<Engine::Button> btAdv;
    Engine::Ref<Engine::Button> btKey;
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<Engine::Graphic> txtName;
    Engine::Ref<Engine::Graphic> txtCost;
    Engine::Ref<Engine::Graphic> txtAdv;
    Engine::Ref<Engine::RectTransform> ndAdv;
    Engine::Ref<Engine::Graphic> txtAdvTime;
    Engine::Ref<Engine::RectTransform> ndAdvTime;
    Engine::Ref<Engine::Image> keyIcon;
    Engine::Ref<Engine::Graphic> txtKeyAmount;
    Engine::Ref<Engine::GameObject> boxDetailPrefab;
    Engine::Ref<Engine::GameObject> boxResultPrefab;

    void Show(const MgrShop::BaoxiangTemplate* tmpl);
    void DoClickBaoxiang();
    void DoBuy();
    void DoAdv();

    void Update() override;

    const MgrShop::BaoxiangTemplate* boxTmpl() const { return _boxTmpl; }

    // Enough keys held to open the chest with them.
    static bool IsKeyState(const MgrShop::BaoxiangTemplate& tmpl);
    static void DrawState(const MgrShop::BaoxiangTemplate& tmpl, const StateWidgets& w);
    static void DrawIcon(Engine::Image* image, const MgrShop::BaoxiangTemplate& tmpl);
    // Rolls the chest on the run generator, grants its coins and hero souls, commits the roll's
    // seed and opens the chest popup from the template.
    static void DoReward(const MgrShop::BaoxiangTemplate& tmpl, const Engine::GameObject* resultPrefab);

private:
    bool _doBuy();
    bool _buyByPriority();
    void _draw();

    const MgrShop::BaoxiangTemplate* _boxTmpl = nullptr;
    // The template whose icon the image shows: the icon depends on nothing else.
    const MgrShop::BaoxiangTemplate* _iconTmpl = nullptr;
    float _timeTick = 0.0f;
};

} // namespace Game
