#pragma once
// A level row of the battle pass: the free and the VIP reward of the level, each locked, open
// or taken.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/battlepass/MgrBattlePass.h"

namespace Game {

class BattlePassRewardComp : public Engine::Component {
    QV_COMPONENT(BattlePassRewardComp, Engine::Component, "Game.BattlePassRewardComp")
    QV_FIELDS(nodeFreeLock, nodeFreeTaken, nodeFreeOpen, nodeVipLock, nodeVipTaken, nodeVipOpen, iconFree, iconVip,
        txtLevel, nodePrevLevel, nodeNextLevel, rewardHintPrefab)

public:
    Engine::Ref<Engine::RectTransform> nodeFreeLock;
    Engine::Ref<Engine::RectTransform> nodeFreeTaken;
    Engine::Ref<Engine::RectTransform> nodeFreeOpen;
    Engine::Ref<Engine::RectTransform> nodeVipLock;
    Engine::Ref<Engine::RectTransform> nodeVipTaken;
    Engine::Ref<Engine::RectTransform> nodeVipOpen;
    Engine::Ref<Engine::Image> iconFree;
    Engine::Ref<Engine::Image> iconVip;
    Engine::Ref<Engine::Graphic> txtLevel;
    Engine::Ref<Engine::RectTransform> nodePrevLevel;
    Engine::Ref<Engine::RectTransform> nodeNextLevel;
    Engine::Ref<Engine::GameObject> rewardHintPrefab;

    void DoShow(int level);
    void DoClickFree();
    void DoClickVip();

    int level() const { return _level; }

    // Rolls the reward's drop on the run generator, grants every result and shows them.
    static void GrantReward(const MgrBattlePass::BattlePassReward& reward);
    // The reward's hint beside the icon, when it has a title.
    static void ShowRewardHint(const MgrBattlePass::BattlePassReward& reward, const Engine::GameObject* hintPrefab,
        const Engine::Component* icon);

private:
    const MgrBattlePass::BattlePassReward* _reward(bool vip) const;

    int _level = 0;
};

} // namespace Game
