/*
 * Shows one step of a hero's star skills by creating a style object from a prefab list and passing
 * it the text, star and hint data. ShowSkill and ShowVirtualSkill set the skill fields first,
 * because _buildStyle reads them for the hint. ShowHighlight plays an animation whose HighlightEnd
 * event, registered in Awake, runs the stored callback once.
 */
#include "screens/campaign/hero/HeroStarSkillNode.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "framework/config/ResLoader.h"
#include "framework/config/TextFormat.h"
#include "framework/runtime/GameCustomEvent.h"
#include "framework/ui/MainCanvas.h"
#include "screens/campaign/hero/HeroStarSkill.h"
#include "skill/skill/Skill.h"

namespace Game {

QV_REGISTER_TYPE(HeroStarSkillNode)

void HeroStarSkillNode::Awake()
{
    _animator = gameObject()->GetComponentInChildren<Engine::Animator>(true);
    Engine::Animator* anim = _animator.get();
    if (anim == nullptr) {
        return;
    }
    Utility::GameCustomEvent* relay = Utility::GameCustomEvent::GetGameCustomEvent(anim->gameObject());
    // The handler holds a Ref and checks it on each event instead of relying on a bare this.
    const Engine::Ref<HeroStarSkillNode> self(this);
    relay->RegisterEvent("HighlightEnd", [self] {
        HeroStarSkillNode* node = self.get();
        if (node == nullptr || !node->_cbFunc) {
            return;
        }
        // Moved out and cleared before the call, so the callback may start another highlight
        // without its new callback being wiped afterwards.
        const std::function<void()> cb = std::move(node->_cbFunc);
        node->_cbFunc = nullptr;
        cb();
    });
    relay->SetEventTriggerLimit("HighlightEnd", 0);
}

void HeroStarSkillNode::ShowSkill(const MgrHero::HeroStarUpgradeTemplate::UpgradeInfo& row, int heroStar)
{
    // Both are cleared so that a reused node does not keep the previous step's hint.
    _vSkill.reset();
    _skill = nullptr;
    _star = row.star;
    gameObject()->SetActive(true);
    std::string desc = row.skillDescription;
    for (const auto& starSkill : row.starSkills.value_or(std::vector<MgrHero::HeroStarUpgradeTemplate::StarSkill>{})) {
        if (starSkill.skillType != MgrHero::HeroStarUpgradeTemplate::StarSkill::Tp_Skill) {
            continue;
        }
        _skill = ResLoader::LoadSkill(starSkill.skillParam);
        if (_skill != nullptr) {
            desc = _skill->skillDescription();
        }
        // The first entry of type Tp_Skill decides, even if it fails to load; the row's own
        // description then stays.
        break;
    }
    // Grey marks a step not yet reached: a hero at star 3 sees the star 4 row grey, and at star 4
    // normal.
    _buildStyle(desc, heroStar < row.star, row.showStyle, row.star);
}

void HeroStarSkillNode::ShowVirtualSkill(const MgrHero::HeroTemplate::VirtualSkill& vSkill, int showStyle)
{
    _vSkill = vSkill;
    _skill = nullptr;
    _star = 0;
    gameObject()->SetActive(true);
    _buildStyle(vSkill.desc, false, showStyle, 0);
}

void HeroStarSkillNode::HideSkill() { gameObject()->SetActive(false); }

void HeroStarSkillNode::_buildStyle(const std::string& desc, bool grey, int showStyle, int star)
{
    if (Engine::GameObject* old = _styleObj.get()) {
        Engine::Destroy(old);
    }
    _styleObj = nullptr;
    const std::vector<Engine::Ref<Engine::GameObject>>& list = grey ? styleGreyPrefabs : stylePrefabs;
    // The sign is tested before the cast, since a negative style would turn into a huge index. An
    // unknown style is logged and leaves the node without a style object, as the old one is
    // already gone.
    const Engine::GameObject* tmpl =
        showStyle >= 0 && static_cast<size_t>(showStyle) < list.size() ? list[static_cast<size_t>(showStyle)].get() : nullptr;
    Engine::RectTransform* holder = styleNode.get();
    if (tmpl == nullptr || holder == nullptr) {
        Engine::Debug::LogError(Utility::TextFormat::Format(
            "HeroStarSkillNode style {0} grey {1} not exist", {showStyle, std::string(grey ? "True" : "False")}));
        return;
    }
    Engine::GameObject* obj = MainCanvas::GameInstantiate(tmpl, holder);
    if (obj == nullptr) {
        return;
    }
    _styleObj = obj;
    if (auto* style = obj->GetComponent<HeroStarSkill>()) {
        style->SetHint(_skill, _vSkill, star);
        style->ShowSkill(desc, star);
    }
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(obj->transform())) {
        // Read after ShowSkill, which may have grown the entry to fit its text; the holder and
        // this node then take the same size.
        const Engine::Vector2 size = rect->sizeDelta();
        holder->SetSizeDelta(size);
        if (auto* self = dynamic_cast<Engine::RectTransform*>(transform())) {
            self->SetSizeDelta(size);
        }
        rect->SetAnchoredPosition({rect->anchoredPosition().x, 0.0f});
    }
}

void HeroStarSkillNode::ShowHighlight(std::function<void()> cbFunc)
{
    // A second call before HighlightEnd replaces the waiting callback, and the earlier one is not
    // run.
    _cbFunc = std::move(cbFunc);
    Engine::Animator* anim = _animator.get();
    if (anim == nullptr) {
        return;
    }
    anim->StopPlayback();
    anim->Play(HighlightState, 0, 0.0f);
    // A zero step applies the first frame of the restarted state right away.
    anim->Update(0.0f);
}

} // namespace Game
