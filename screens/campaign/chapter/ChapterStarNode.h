#pragma once
// One star of a chapter's star row: lit or grey, shown at once or after a delay of unscaled time
// (the win screen shows its stars while the game is paused).
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Game {

class ChapterStarNode : public Engine::Component {
    QV_COMPONENT(ChapterStarNode, Engine::Component, "Game.ChapterStarNode")
    QV_FIELDS(nodeStar, nodeStarGray, showCtrl, animator)

public:
    Engine::Ref<Engine::RectTransform> nodeStar;
    Engine::Ref<Engine::RectTransform> nodeStarGray;
    Engine::Ref<Engine::CanvasGroup> showCtrl;
    Engine::Ref<Engine::Animator> animator;

    // A delay of -1 shows the node at once.
    void ShowStar(bool isGray, float animaDelay);
    void Update() override;

    bool isShown() const;

private:
    float _animaDelay = -1.0f;
    // -1 once shown.
    float _animaTick = -1.0f;
};

} // namespace Game
