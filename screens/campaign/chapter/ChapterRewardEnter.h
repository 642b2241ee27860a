#pragma once
// The main screen's entry to the chapter rewards: the next milestone to reach and how many are
// ready to take. Hides itself once every milestone is taken.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>

namespace Game {

class ChapterRewardEnter : public Engine::Component {
    QV_COMPONENT(ChapterRewardEnter, Engine::Component, "Game.ChapterRewardEnter")
    QV_FIELDS(txtCondition, ndRewardAmt, txtRewardAmt, jewelAnima, rewardViewPrefab)

public:
    Engine::Ref<Engine::Graphic> txtCondition;
    Engine::Ref<Engine::RectTransform> ndRewardAmt;
    Engine::Ref<Engine::Graphic> txtRewardAmt;
    Engine::Ref<Engine::Animator> jewelAnima;
    Engine::Ref<Engine::GameObject> rewardViewPrefab;

    void DoOpenChapterReward();
    void OnEnable() override;
    void OnDisable() override;

private:
    void _redraw();

    uint64_t _listener = 0;
};

} // namespace Game
