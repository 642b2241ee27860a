#pragma once
// A row of the technology list: the technology's icon, number, name and description, with the
// special backgrounds of the stronger technologies. A highlight plays on the row just researched.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "progression/MgrTechnology.h"

#include <functional>
#include <string>

namespace Game {

class TechnologyNode : public Engine::Component {
    QV_COMPONENT(TechnologyNode, Engine::Component, "Game.TechnologyNode")
    QV_FIELDS(imgIcon, txtLevel, txtName, txtDesc, descParamFormat, iconBg, nodeBg, speIconBg, speNodeBg)

public:
    static constexpr const char* HighlightState = "Highlight";

    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<Engine::Graphic> txtLevel;
    Engine::Ref<Engine::Graphic> txtName;
    Engine::Ref<Engine::Graphic> txtDesc;
    // Wraps each description parameter.
    std::string descParamFormat;
    Engine::Ref<Engine::Image> iconBg;
    Engine::Ref<Engine::Image> nodeBg;
    Engine::Ref<Engine::Sprite> speIconBg;
    Engine::Ref<Engine::Sprite> speNodeBg;

    void Awake() override;
    void Show(const MgrTechnology::TechnologyTemplate& tmpl);
    // cbFunc runs at the highlight's end; a row without an animator never calls it.
    void ShowHighlight(std::function<void()> cbFunc);
    const MgrTechnology::TechnologyTemplate* GetShowTechTmpl() const { return _techTmpl; }

private:
    std::function<void()> _cbFunc;
    Engine::Ref<Engine::Animator> _animator;
    const MgrTechnology::TechnologyTemplate* _techTmpl = nullptr;
    Engine::Ref<Engine::Sprite> _oriIconBg;
    Engine::Ref<Engine::Sprite> _oriNodeBg;
};

} // namespace Game
