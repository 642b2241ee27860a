/*
 * Runs a screen where the player takes one configured skill or draws one by weight from a table.
 * OnTriggered locks the screen and settles the seed; ClickRandSkill draws and shows the result,
 * and also offers a price through StageRandCost, whose callback enters DoRandRestart. The drawn
 * skill is held in _rdResultSkill and handed over in DoClose, so a re-draw simply replaces it.
 * _isShow makes clicks outside an open screen do nothing, and _isCanClose holds the screen open
 * until a draw was shown or the fixed skill was given.
 */
#include "battle/choice/SkillSelectCaozuotai.h"

#include "battle/chest/DropTouchObject.h"
#include "battle/choice/SkillSelect.h"
#include "battle/ui/GuideSkill.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "framework/config/ResLoader.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/ui/MainCanvas.h"
#include "hero/roster/PlayerManager.h"
#include "progression/MgrChapter.h"
#include "skill/skill/Skill.h"

#include <vector>

namespace Game {

QV_REGISTER_TYPE(SkillSelectCaozuotai)
QV_REGISTER_METHODS(SkillSelectCaozuotai, ClickConstSkill, ClickRandSkill, DoClose)

void SkillSelectCaozuotai::Awake()
{
    ChoiceScreen::Awake();
    _animator = DropTouchObject::FirstAnimator(gameObject());
}

void SkillSelectCaozuotai::OnTriggered()
{
    // Taken under ViewName and released under the same key in DoClose, so each opening needs one
    // completed close.
    SkillSelect::LockScreen(ViewName);
    _isShow = true;
    _rdResultSkill.reset();
    _randGoodLevel = 0;
    GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    _skillRandomSeed = g.activeRand()->randSeed();
    // The tag comes from the original seed, before a stored one may replace it; DoRandRestart
    // writes under this tag, and the next opening with the same original seed finds the entry.
    _skillRandomSeedTag = SkillSelect::SeedTag(_skillRandomSeed);
    // A stored seed means the re-draw for this tag was already bought, so it is not offered again.
    if (const uint32_t* stored = g.seedSelled.Find(_skillRandomSeedTag)) {
        _skillRandomSeed = *stored;
        _isSeedCanSell = false;
    } else {
        _isSeedCanSell = true;
    }
    if (StageRandCost* cost = seedSell.get()) {
        cost->gameObject()->SetActive(false);
    }
    _isCanClose = false;
    DropTouchObject::PlayFromStart(_animator.get(), AppearState);
    if (showEffect) {
        showEffect->Play();
    }
}

std::optional<SkillConfigLoader::SkillRandomInfo> SkillSelectCaozuotai::_randSkill() const
{
    std::vector<SkillConfigLoader::SkillRandomInfo> list;
    SkillConfigLoader::LoadConfig(skillRandomConfigPath, list);
    const auto inBand = [this](const SkillConfigLoader::SkillRandomInfo& e) {
        return _randGoodLevel == 0 || e.goodLevel == _randGoodLevel;
    };
    int total = 0;
    for (const SkillConfigLoader::SkillRandomInfo& e : list) {
        if (inBand(e)) {
            total += e.weight;
        }
    }
    const std::shared_ptr<GameRandom> active = GameLogicGlobal::getInstance()->activeRand();
    // Re-seeding before each draw makes repeated clicks give the same result. It comes ahead of
    // the empty check, so the price drawn later from this generator also follows the seed when
    // nothing can be drawn.
    active->SetRandSeed(_skillRandomSeed);
    if (list.empty() || total <= 0) {
        return std::nullopt;
    }
    int r = active->Range(1, total);
    for (const SkillConfigLoader::SkillRandomInfo& e : list) {
        if (!inBand(e)) {
            continue;
        }
        // Walks down the weights: with 5, 3, 2 and r = 7, the first entry fails and leaves r = 2,
        // then the second matches as 3 >= 2.
        if (e.weight >= r) {
            return e;
        }
        r -= e.weight;
    }
    return std::nullopt;
}

void SkillSelectCaozuotai::_showRandResult()
{
    _rdResultSkill = _randSkill();
    if (SkillComp* shown = randResult.get(); shown != nullptr && _rdResultSkill) {
        shown->ShowSkill(_rdResultSkill->skill);
    }
    // No result counts as band 0, which sets IsFail and plays the bad sound.
    const int band = _rdResultSkill ? _rdResultSkill->goodLevel : 0;
    const char* flag = band == 2 ? "IsHugeSucc" : band == 1 ? "IsSucc" : "IsFail";
    if (Engine::Animator* anim = _animator.get()) {
        anim->SetBool(flag, true);
    }
    if (Utility::GameAudio* audio = band >= 1 ? randGoodAudio.get() : randBadAudio.get()) {
        audio->PlayOneShot();
    }
    if (StageRandCost* cost = seedSell.get()) {
        cost->gameObject()->SetActive(_isSeedCanSell);
        if (_isSeedCanSell) {
            // Payment can end after this console is gone, so the callback holds a Ref and tests it
            // instead of using a bare this.
            const Engine::Ref<SkillSelectCaozuotai> self(this);
            cost->DoShow(*GameLogicGlobal::getInstance()->activeRand(), [self] {
                if (SkillSelectCaozuotai* console = self.get()) {
                    console->DoRandRestart();
                }
            });
        }
    }
    _isCanClose = true;
    MainCanvas::OnObjectDirty();
}

void SkillSelectCaozuotai::ClickRandSkill()
{
    if (_isShow) {
        _showRandResult();
    }
}

void SkillSelectCaozuotai::_clearBands()
{
    if (Engine::Animator* anim = _animator.get()) {
        for (const char* flag : {"IsHugeSucc", "IsSucc", "IsFail"}) {
            anim->SetBool(flag, false);
        }
    }
}

void SkillSelectCaozuotai::DoRandRestart()
{
    // One paid re-draw per tag: a second success (or one after the close) changes nothing.
    if (!_isShow || !_isSeedCanSell) {
        return;
    }
    _skillRandomSeed = GameRandom::NextSeed(_skillRandomSeed);
    GameLogicGlobal::getInstance()->seedSelled.Set(_skillRandomSeedTag, _skillRandomSeed);
    DropTouchObject::PlayFromStart(_animator.get(), AppearState);
    // Must run before the new result is shown, or the first draw's flag, say IsFail, would stay
    // true beside IsSucc.
    _clearBands();
    // Limits _randSkill to entries with goodLevel exactly 1; band 2 is left out as well.
    _randGoodLevel = 1;
    // Cleared before _showRandResult, which then hides the price instead of offering a second
    // re-draw.
    _isSeedCanSell = false;
    _showRandResult();
    MgrChapter::SaveChapterPauseSeedSelledData();
}

void SkillSelectCaozuotai::ClickConstSkill()
{
    if (!_isShow) {
        return;
    }
    const std::shared_ptr<Skill::Skill> skill = ResLoader::LoadSkill(skillConfigPath);
    if (skill == nullptr) {
        return;
    }
    PlayerManager::DoSkillRemove(skill);
    PlayerManager::DoSkillAdd(skill);
    // This path does not pass through _showRandResult, so it has to allow the close itself.
    _isCanClose = true;
    DoClose();
}

void SkillSelectCaozuotai::DoClose()
{
    if (!_isShow || !_isCanClose) {
        return;
    }
    SkillSelect::UnlockScreen(ViewName);
    if (_rdResultSkill) {
        SkillSelect::DoSkillSelect(_rdResultSkill->skill);
        GuideSkill::ShowIfPresent(_rdResultSkill->skill);
    }
    _clearBands();
    _isShow = false;
    // The qualified call runs the base version; a plain OnTriggered() would dispatch to this
    // class's override and lock the screen again.
    MissionObject::OnTriggered();
    if (!isCanMultUse) {
        Engine::Destroy(gameObject());
    }
}

} // namespace Game
