/*
 * Fills a list row from a technology template and runs a callback once when the row's highlight
 * ends. Awake has to come first: it keeps the original sprites that Show puts back and hooks the
 * animation event that ends a highlight started by ShowHighlight.
 */
#include "screens/economy/technology/TechnologyNode.h"

#include "engine/GameObject.h"
#include "framework/runtime/GameCustomEvent.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/GameUITextParam.h"

namespace Game {

QV_REGISTER_TYPE(TechnologyNode)

void TechnologyNode::Awake()
{
    _animator = Engine::Ref<Engine::Animator>(GetComponent<Engine::Animator>());
    if (Engine::Animator* anim = _animator.get()) {
        Utility::GameCustomEvent* relay = Utility::GameCustomEvent::GetGameCustomEvent(anim->gameObject());
        Engine::Ref<TechnologyNode> self(this);
        relay->RegisterEvent("HighlightEnd", [self] {
            TechnologyNode* node = self.get();
            if (node == nullptr || !node->_cbFunc) {
                return;
            }
            // Taken out and cleared before the call, so each callback runs once and one that
            // starts a new highlight on this row does not lose the callback it sets.
            const std::function<void()> cb = std::move(node->_cbFunc);
            node->_cbFunc = nullptr;
            cb();
        });
        relay->SetEventTriggerLimit("HighlightEnd", 0);
    }
    _oriIconBg = iconBg.get() != nullptr ? iconBg->sprite : Engine::Ref<Engine::Sprite>();
    _oriNodeBg = nodeBg.get() != nullptr ? nodeBg->sprite : Engine::Ref<Engine::Sprite>();
}

void TechnologyNode::Show(const MgrTechnology::TechnologyTemplate& tmpl)
{
    _techTmpl = &tmpl;
    const MgrTechnology::TechnologyAttribute* attr = tmpl.attrTmpl;
    if (attr != nullptr) {
        Utility::GameUI::SetSprite(imgIcon.get(), "MainScene/Technology/" + std::to_string(attr->icon));
    }
    Utility::GameUI::SetText(txtLevel.get(), std::nullopt, tmpl.id);
    Utility::GameUI::SetText(txtName.get(), tmpl.name);
    if (attr != nullptr) {
        const size_t params = attr->descParams ? attr->descParams->size() : 0;
        auto param = [&](int k) -> Utility::TextArg {
            return Utility::GameUITextParam::Create(descParamFormat, attr->GetDescParam(k));
        };
        if (params == 0) {
            Utility::GameUI::SetText(txtDesc.get(), attr->desc);
        } else if (params == 1) {
            Utility::GameUI::SetText(txtDesc.get(), attr->desc, param(0));
        } else if (params == 2) {
            Utility::GameUI::SetText(txtDesc.get(), attr->desc, param(0), param(1));
        } else if (params == 3) {
            Utility::GameUI::SetText(txtDesc.get(), attr->desc, param(0), param(1), param(2));
        }
    }
    // A bgStyle of 2 forces the special look and 0 leaves the choice to the icon, where 3 is
    // special. A bgStyle of 1 with icon 3 stays ordinary.
    const bool special = attr != nullptr && (attr->bgStyle == 2 || (attr->bgStyle == 0 && attr->icon == 3));
    if (Engine::Image* bg = iconBg.get()) {
        // Rows are reused for other technologies, so the ordinary sprite must be set back too.
        bg->sprite = special ? speIconBg : _oriIconBg;
    }
    if (Engine::Image* bg = nodeBg.get()) {
        bg->sprite = special ? speNodeBg : _oriNodeBg;
    }
}

void TechnologyNode::ShowHighlight(std::function<void()> cbFunc)
{
    _cbFunc = std::move(cbFunc);
    Engine::Animator* anim = _animator.get();
    if (anim == nullptr) {
        return;
    }
    anim->StopPlayback();
    // Starts the state from its beginning even if it is still playing; the zero-length update
    // below applies the first pose at once.
    anim->Play(HighlightState, 0, 0.0f);
    anim->Update(0.0f);
}

} // namespace Game
