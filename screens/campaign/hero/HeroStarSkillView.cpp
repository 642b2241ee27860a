/*
 * Lays out one hero's skill entries from a growing pool, works out the scroll position worth
 * showing, and plays the sequence that follows a star upgrade. Show draws at once and jumps to
 * that position, while DoShowUpgrade draws with the old star and leaves the rest to Update. Update
 * scrolls, sees that the account's star has passed the remembered _heroStar, redraws, highlights
 * one entry, scrolls again and ends through Show. A _heroStar of -1 means that no upgrade is
 * waiting to be presented.
 */
#include "screens/campaign/hero/HeroStarSkillView.h"

#include "account/MgrPlayer.h"
#include "account/PlayerData.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/MainCanvas.h"
#include "progression/MgrHero.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Game {

QV_REGISTER_TYPE(HeroStarSkillView)

bool HeroStarSkillView::_heroStarOf(int heroId, int& star) const
{
    const PlayerData* data = MgrPlayer::getInstance()->GetPlayerData(heroId);
    star = data != nullptr ? data->star : 0;
    return data != nullptr;
}

// Entries are created on first need and reused for later heroes. Null means that the list, its
// content, the prefab or the node component is missing.
HeroStarSkillNode* HeroStarSkillView::_entry(size_t index)
{
    while (_starSkills.size() <= index) {
        Engine::ScrollRect* list = skillList.get();
        Engine::RectTransform* content = list != nullptr ? list->content.get() : nullptr;
        Engine::GameObject* obj = content != nullptr && skillCompPrefab.get() != nullptr
            ? MainCanvas::GameInstantiate(skillCompPrefab.get(), content)
            : nullptr;
        HeroStarSkillNode* node = obj != nullptr ? obj->GetComponent<HeroStarSkillNode>() : nullptr;
        if (node == nullptr) {
            return nullptr;
        }
        _starSkills.emplace_back(node);
    }
    return _starSkills[index].get();
}

void HeroStarSkillView::_draw(int star, bool owned)
{
    const MgrHero::HeroTemplate* hero = MgrHero::getInstance()->GetHeroTemplate(_heroId);
    if (hero == nullptr) {
        return;
    }
    float s = 0.0f;
    std::optional<float> c;
    size_t used = 0;
    const auto place = [&](HeroStarSkillNode* node) {
        auto* rect = dynamic_cast<Engine::RectTransform*>(node->transform());
        if (rect == nullptr) {
            return;
        }
        const float h = rect->sizeDelta().y;
        // The pivot goes half a height below the running offset: two entries 100 high land at y
        // -50 and -150.
        rect->SetAnchoredPosition({rect->anchoredPosition().x, -h / 2.0f - s});
        s += h;
    };
    int k = 0;
    for (const auto& vSkill : hero->vSkills.value_or(std::vector<MgrHero::HeroTemplate::VirtualSkill>{})) {
        HeroStarSkillNode* node = _entry(used++);
        if (node == nullptr) {
            return;
        }
        node->ShowVirtualSkill(vSkill, ++k);
        place(node);
    }
    if (const MgrHero::HeroStarUpgradeTemplate* table = hero->upgradeStarTmpl) {
        for (const auto& row : table->upgradeInfos) {
            if (!row.starSkills || row.starSkills->empty()) {
                continue;
            }
            HeroStarSkillNode* node = _entry(used++);
            if (node == nullptr) {
                return;
            }
            node->ShowSkill(row, star);
            place(node);
            // s already includes this entry, so c is the entry's lower edge. It stays empty for an
            // unowned hero or when no step is left to reach.
            if (owned && !c && row.star > star) {
                c = s;
            }
        }
    }
    Engine::ScrollRect* list = skillList.get();
    Engine::RectTransform* content = list != nullptr ? list->content.get() : nullptr;
    if (content != nullptr) {
        content->SetSizeDelta({content->sizeDelta().x, s});
    }
    const Engine::RectTransform* viewport = list != nullptr ? list->viewport.get() : nullptr;
    const float view = viewport != nullptr ? viewport->rect().height : 0.0f;
    // With s 1000, view 400 and c 600 the position is 400 / 600, about 0.67, and the view spans
    // 200 to 600 from the top. A c smaller than the view gives more than 1 and is clamped to the
    // top. Testing s <= view first keeps the divisor above zero.
    if (s <= view) {
        // Nothing to scroll: the list shows from its start.
        _showInitPos = 1.0f;
    } else {
        // The first skill still to earn ends at the bottom of the view.
        _showInitPos = c ? std::clamp((s - *c) / (s - view), 0.0f, 1.0f) : 0.0f;
    }
}

void HeroStarSkillView::Show(int heroId)
{
    // A plain refresh must not wipe an upgrade still waiting for this hero.
    if (_heroStar >= 0 && heroId == _heroId) {
        return;
    }
    _heroId = heroId;
    _heroStar = -1;
    int star = 0;
    const bool owned = _heroStarOf(heroId, star);
    _draw(star, owned);
    _isUpdating = false;
    if (Engine::ScrollRect* list = skillList.get()) {
        list->SetVerticalNormalizedPosition(_showInitPos);
    }
}

void HeroStarSkillView::DoShowUpgrade(int heroId, int heroStar)
{
    _heroId = heroId;
    _heroStar = heroStar;
    int star = 0;
    _draw(heroStar, _heroStarOf(heroId, star));
    _needCheckPos = true;
    _isUpdating = true;
    _isWaitHighlight = 0.0f;
    _scrollStartTime = 0.0f;
}

void HeroStarSkillView::Update()
{
    if (!_isUpdating) {
        return;
    }
    const float dt = Engine::Time::deltaTime();
    if (_isWaitHighlight > 0.0f) {
        _isWaitHighlight -= dt;
        return;
    }
    Engine::ScrollRect* list = skillList.get();
    const float pos = list != nullptr ? list->verticalNormalizedPosition() : _showInitPos;
    if (_needCheckPos && pos != _showInitPos && list != nullptr) {
        _scrollStartTime += dt;
        // k grows with time and applies to the gap that is left: at speed 4 with frames of 0.05 s,
        // the first frame closes 20% of the gap and the second 40% of the rest.
        const float k = _scrollStartTime * skillListScrollSpeed;
        const float next = pos + (_showInitPos - pos) * std::min(k, 1.0f);
        const Engine::RectTransform* content = list->content.get();
        const float height = content != nullptr ? content->rect().height : 0.0f;
        if (k > 1.0f || std::fabs(next - _showInitPos) * height < skillListScrollMinH) {
            list->SetVerticalNormalizedPosition(_showInitPos);
            // Clearing the flag ends the scroll even if the list reads back a slightly different
            // position.
            _needCheckPos = false;
        } else {
            list->SetVerticalNormalizedPosition(next);
        }
        return;
    }
    int star = 0;
    const bool owned = _heroStarOf(_heroId, star);
    if (owned && _heroStar >= 0 && star > _heroStar) {
        _draw(star, true);
        for (const Engine::Ref<HeroStarSkillNode>& ref : _starSkills) {
            HeroStarSkillNode* node = ref.get();
            // Going from star 2 to 3, only the step of star 3 qualifies; display-only entries have
            // star 0 and never do.
            if (node != nullptr && node->gameObject()->activeSelf() && node->star() > _heroStar && node->star() <= star) {
                // Set before ShowHighlight so that a callback arriving at once is not overwritten.
                // Without a callback, Update goes on after one second.
                _isWaitHighlight = 1.0f;
                const Engine::Ref<HeroStarSkillView> self(this);
                node->ShowHighlight([self] {
                    if (HeroStarSkillView* view = self.get()) {
                        view->_scrollStartTime = 0.0f;
                        view->_isWaitHighlight = 0.0f;
                        view->_needCheckPos = true;
                    }
                });
                break;
            }
        }
        // With the old star used up, the comparison cannot trigger again and the closing Show is
        // not turned away.
        _heroStar = -1;
        return;
    }
    Show(_heroId);
    _isUpdating = false;
}

} // namespace Game
