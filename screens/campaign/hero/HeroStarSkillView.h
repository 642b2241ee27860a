#pragma once
// The scrolling list of a hero's skills: the display-only skills, then one entry per star step
// that grants skills, greyed until reached. After a star upgrade it scrolls to the skill just
// earned, highlights it and scrolls on.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "screens/campaign/hero/HeroStarSkillNode.h"

#include <vector>

namespace Game {

class HeroStarSkillView : public Engine::Component {
    QV_COMPONENT(HeroStarSkillView, Engine::Component, "Game.HeroStarSkillView")
    QV_FIELDS(skillList, skillCompPrefab, skillListScrollSpeed, skillListScrollMinH)

public:
    Engine::Ref<Engine::ScrollRect> skillList;
    // Carries a HeroStarSkillNode.
    Engine::Ref<Engine::GameObject> skillCompPrefab;
    float skillListScrollSpeed = 4.0f;
    float skillListScrollMinH = 1.0f;

    void Show(int heroId);
    // heroStar: the star before the upgrade.
    void DoShowUpgrade(int heroId, int heroStar);
    void Update() override;

    const std::vector<Engine::Ref<HeroStarSkillNode>>& starSkills() const { return _starSkills; }
    float showInitPos() const { return _showInitPos; }
    bool isUpdating() const { return _isUpdating; }

private:
    void _draw(int star, bool owned);
    HeroStarSkillNode* _entry(size_t index);
    // The hero's star and whether it is owned.
    bool _heroStarOf(int heroId, int& star) const;

    std::vector<Engine::Ref<HeroStarSkillNode>> _starSkills;
    int _heroId = 0;
    int _heroStar = -1;
    // 1 the top, 0 the bottom.
    float _showInitPos = 1.0f;
    bool _isUpdating = false;
    float _isWaitHighlight = 0.0f;
    bool _needCheckPos = true;
    float _scrollStartTime = 0.0f;
};

} // namespace Game
