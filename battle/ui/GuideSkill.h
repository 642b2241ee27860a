#pragma once
// The banner naming a skill the squad just gained, with its description.
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "framework/core/SingletonBehaviour.h"

#include <memory>
#include <string>

namespace Skill {
class Skill;
}

namespace Game {

class GuideSkill : public Utility::SingletonBehaviour<GuideSkill> {
    QV_COMPONENT(GuideSkill, Utility::SingletonBehaviour<GuideSkill>, "Game.GuideSkill")
    QV_FIELDS(textName, textDesc)

public:
    static constexpr const char* ShowState = "GuideSkillIn";

    // Their formats are text keys.
    Engine::Ref<Engine::Graphic> textName;
    Engine::Ref<Engine::Graphic> textDesc;

    void Awake() override;

    void DoGuideSkill(const std::string& skillName, const std::string& skillDesc, float showSpeed);
    void DoGuideSkill(const Skill::Skill& skill);
    // The banner for a granted skill when the scene has one.
    static void ShowIfPresent(const std::shared_ptr<Skill::Skill>& skill);

private:
    Engine::Ref<Engine::CanvasGroup> _showCtrl;
    Engine::Ref<Engine::Animator> _animator;
};

} // namespace Game
