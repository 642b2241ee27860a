#pragma once
// One cell of the loot list: picks the widget template of its reward's type, and appears with
// its animation after a delay of unscaled time.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"
#include "progression/ExtraDropInstance.h"

#include <map>
#include <string>
#include <vector>

namespace Game {

class StageLootItem : public Engine::Component {
    QV_COMPONENT(StageLootItem, Engine::Component, "Game.StageLootItem")
    QV_FIELDS(items, ndItem, animaAppear, animaHide)

public:
    // A reward widget.
    class IItem {
    public:
        virtual ~IItem() = default;
        virtual void Show(const ExtraDropInstance& inst) = 0;
        // What flies to the top bar when the reward is collected.
        virtual Engine::GameObject* GetFlyNode() = 0;
    };

    struct ItemInfo {
        QV_TYPE_NAME("Game.StageLootItem.ItemInfo")
        int type = 0;
        Engine::Ref<Engine::GameObject> itemPrefab;
        QV_JSON(ItemInfo, type, itemPrefab)
    };

    std::vector<ItemInfo> items;
    Engine::Ref<Engine::RectTransform> ndItem;
    std::string animaAppear;
    std::string animaHide;

    // A negative delay shows at once without the appear animation.
    void Show(const ExtraDropInstance& inst, float delayAppear);
    void Hide();
    Engine::GameObject* GetShowObj() const { return _showObj.get(); }
    const ExtraDropInstance& inst() const { return _inst; }
    bool isPending() const { return _delayShowTime >= 0.0f; }

    void Awake() override;
    void Update() override;

private:
    void _show(bool withAnimation);

    std::map<int, ItemInfo> _itemMap;
    ExtraDropInstance _inst;
    Engine::Ref<Engine::GameObject> _showObj;
    Engine::Ref<Engine::Animator> _animator;
    float _delayShowTime = -1.0f;
};

} // namespace Game
