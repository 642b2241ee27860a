#pragma once
// What the coin, diamond and iron counters share: the displayed balance in a text, redrawn after
// each write of the account, and the counter registered as its currency's global view.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "screens/economy/currency/CurrencyFlyInfo.h"

#include <cstdint>
#include <string>

namespace Game {

class CurrencyView : public Engine::Component {
    QV_COMPONENT(CurrencyView, Engine::Component, "Game.CurrencyView")
    QV_FIELDS(txtValue, isGlobalView, flyInfo)

public:
    Engine::Ref<Engine::Graphic> txtValue;
    bool isGlobalView = true;
    CurrencyFlyInfo flyInfo;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The counter registered under the tag, when it is of that type.
    template <class T>
    static T* FindGlobal(const std::string& tag);

protected:
    virtual const char* _globalTag() const { return ""; }
    virtual int _showValue() const { return 0; }

private:
    void _redraw();

    uint64_t _listener = 0;
};

} // namespace Game

#include "account/MgrRootCtrl.h"

template <class T>
T* Game::CurrencyView::FindGlobal(const std::string& tag)
{
    Engine::GameObject* obj = MgrRootCtrl::GetGlobalView(tag);
    return obj != nullptr ? obj->GetComponent<T>() : nullptr;
}
