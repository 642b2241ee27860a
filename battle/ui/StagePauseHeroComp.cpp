/*
 * Fills one row with a hero's picture, quality and stars, then lays out a cell per skill. The
 * column count follows from the available width and the row count from the number of skills; both
 * then fix the background's height and the position of every cell. Show only adds cells and never
 * removes earlier ones, so it is meant to run once per row, as StagePause does.
 */
#include "battle/ui/StagePauseHeroComp.h"

#include "account/MgrPlayer.h"
#include "battle/ui/StagePauseSkillComp.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/MainCanvas.h"
#include "progression/MgrHero.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace Engine;

namespace Game {

QV_REGISTER_TYPE(StagePauseHeroComp)

void StagePauseHeroComp::Show(int heroId, const std::vector<std::shared_ptr<Skill::Skill>>& skills)
{
    const MgrHero::HeroTemplate* hero = MgrHero::getInstance()->GetHeroTemplate(heroId);
    const PlayerData* saved = heroId > 0 ? MgrPlayer::getInstance()->GetPlayerData(heroId) : nullptr;
    Utility::GameUI::SetSprite(
        imgQuality.get(), "MainScene/Hero/quality" + std::to_string(hero != nullptr ? hero->quality : 5));
    Utility::GameUI::SetSprite(imgIcon.get(), "MainScene/Hero/player" + std::to_string(heroId));
    if (HeroStar* stars = heroStar.get()) {
        if (saved != nullptr) {
            stars->gameObject()->SetActive(true);
            stars->SetStar(saved->star);
        } else {
            stars->gameObject()->SetActive(false);
        }
    }

    // At least one column, however narrow the row.
    const int columns = skillCompSize.x > 0.0f
        ? std::max(1, static_cast<int>(std::floor(skillCompBoundTop.x / skillCompSize.x)))
        : 1;
    const int count = static_cast<int>(skills.size());
    // Rounds up: 9 skills in 4 columns give (9 + 3) / 4 = 3 rows, and no skills give 0.
    const int rows = (count + columns - 1) / columns;
    if (Image* bg = imgBg.get()) {
        if (auto* rect = dynamic_cast<RectTransform*>(bg->transform())) {
            // Three rows of 100 with a margin of 10 need 320. The background only grows; a taller
            // one keeps its height.
            const float needed = skillCompSize.y * static_cast<float>(rows) + 2.0f * skillCompBoundTop.y;
            if (needed > rect->rect().height) {
                rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, needed);
            }
        }
    }
    RectTransform* parent = nodeSkill.get();
    const GameObject* tmpl = skillCompPrefab.get();
    if (parent == nullptr || tmpl == nullptr) {
        return;
    }
    for (int k = 0; k < count; ++k) {
        GameObject* cell = MainCanvas::GameInstantiate(tmpl, parent);
        if (cell == nullptr) {
            continue;
        }
        if (StagePauseSkillComp* comp = cell->GetComponent<StagePauseSkillComp>()) {
            comp->ShowSkill(skills[static_cast<size_t>(k)]);
        }
        // Positions are cell centres. x counts from the left edge, so the first column of width
        // 100 is at 50; y is centred on 0, so three rows of 100 lie at 100, 0 and -100.
        const float x = skillCompSize.x * (0.5f + static_cast<float>(k % columns));
        const float y = skillCompSize.y * static_cast<float>(rows) / 2.0f -
            skillCompSize.y * static_cast<float>(k / columns) - skillCompSize.y / 2.0f;
        if (auto* rect = dynamic_cast<RectTransform*>(cell->transform())) {
            rect->SetAnchoredPosition(Vector2(x, y));
        } else {
            cell->transform()->SetLocalPosition(Vector3(x, y, 0.0f));
        }
    }
}

} // namespace Game
