#pragma once
// The banner naming an equipment piece just picked up, in the colour of its quality. The banner
// is the child holding the animator; the animation's "DoEnd" hides it again.
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "framework/core/SingletonBehaviour.h"

namespace Game {

class GuideEquip : public Utility::SingletonBehaviour<GuideEquip> {
    QV_COMPONENT(GuideEquip, Utility::SingletonBehaviour<GuideEquip>, "Game.GuideEquip")
    QV_FIELDS(txtName)

public:
    static constexpr const char* ShowState = "GuideEquip";

    Engine::Ref<Engine::Graphic> txtName;

    void Awake() override;

    // An id without an equipment row shows nothing.
    void DoGuideEquip(int eqTmplId, int eqQuality);
    static void ShowIfPresent(int eqTmplId, int eqQuality);

private:
    void _setShown(bool shown);

    Engine::Ref<Engine::Animator> _animator;
};

} // namespace Game
