#pragma once
// The full-screen flash replayed whenever a hero takes damage.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/SingletonBehaviour.h"

#include <string>

namespace Game {

class StagePlayerHurt : public Utility::SingletonBehaviour<StagePlayerHurt> {
    QV_COMPONENT(StagePlayerHurt, Utility::SingletonBehaviour<StagePlayerHurt>, "Game.StagePlayerHurt")
    QV_FIELDS(animator, hurtAnimaName, hasExitTime, showCtrl)

public:
    Engine::Ref<Engine::Animator> animator;
    std::string hurtAnimaName;
    // A flash still visible is not restarted.
    bool hasExitTime = true;
    // Its alpha tells whether a flash is visible.
    Engine::Ref<Engine::CanvasGroup> showCtrl;

    // Nothing without the overlay in the scene.
    static void OnPlayerHurt();
};

} // namespace Game
