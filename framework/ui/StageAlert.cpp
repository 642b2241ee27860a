#include "framework/ui/StageAlert.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace Game {

QV_REGISTER_TYPE(StageAlert)
QV_REGISTER_METHODS(StageAlert, DoOk)

void StageAlert::ShowAlert(const std::string& titleKey, const std::string& textKey, std::function<void()> action)
{
    const Engine::GameObject* tmpl = Engine::Resources::LoadTemplate(TemplatePath);
    if (tmpl == nullptr) {
        Engine::Debug::LogWarning("StageAlert " + titleKey + ": no alert template");
        return;
    }
    Engine::GameObject* made = Engine::Instantiate(tmpl);
    StageAlert* alert = made != nullptr ? made->GetOrAddComponent<StageAlert>() : nullptr;
    if (alert == nullptr) {
        return;
    }
    alert->_titleKey = titleKey;
    alert->_textKey = textKey;
    alert->_okFunc = std::move(action);
}

void StageAlert::DoOk()
{
    const std::function<void()> action = std::move(_okFunc);
    _okFunc = nullptr;
    Engine::Destroy(gameObject());
    if (action) {
        action();
    }
}

} // namespace Game
