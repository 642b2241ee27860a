/*
 * Plays the opening of a chest whose rewards are already granted, so nothing here changes what the
 * player owns. DoOpen creates the popup and Show sorts the drops, waits for the box animation,
 * then either steps through the hero souls with DoNext or goes straight to the summary in DoSkip.
 * _showIdx, _drops and _currentSoul carry the progress between those steps. Code that resumes
 * after a wait goes through a Ref, since the popup may have been closed meanwhile.
 */
#include "screens/economy/shop/ShopBaoxiangResult.h"

#include "account/MgrEdition.h"
#include "account/MgrPlayer.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/MainCanvas.h"
#include "framework/ui/ViewStack.h"
#include "progression/MgrHero.h"
#include "progression/shop/MgrShop.h"
#include "screens/economy/common/ScreenNodes.h"
#include "screens/economy/shop/ShopBaoxiangNode.h"
#include "screens/economy/shop/ShopBaoxiangResultHero.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Game {

QV_REGISTER_TYPE(ShopBaoxiangResult)
QV_REGISTER_METHODS(ShopBaoxiangResult, DoNext, DoSkip, DoClose)

namespace {

// The effect stays under the parent after playing; nothing here destroys it. Either argument
// missing means no effect.
void PlayEffectUnder(const Engine::GameObject* prefab, Engine::RectTransform* parent)
{
    if (prefab == nullptr || parent == nullptr) {
        return;
    }
    Engine::GameObject* obj = Engine::Instantiate(prefab, parent);
    std::vector<Engine::ParticleSystem*> systems;
    obj->GetComponentsInChildren(systems);
    for (Engine::ParticleSystem* ps : systems) {
        ps->Play();
    }
}

} // namespace

void ShopBaoxiangResult::DoOpen(int chestId, const Engine::GameObject* prefab, const std::vector<ExtraDropInstance>& drops,
    const std::set<int>& newHeroIds, std::function<void()> completeFunc)
{
    // If the popup cannot be opened, Show is not called and completeFunc is dropped without
    // running.
    if (auto* result = ViewStack::OpenStackPopup<ShopBaoxiangResult>(ViewName, prefab)) {
        result->Show(chestId, drops, newHeroIds, std::move(completeFunc));
    }
}

Engine::Task<> ShopBaoxiangResult::Show(
    int chestId, std::vector<ExtraDropInstance> drops, std::set<int> newHeroIds, std::function<void()> completeFunc)
{
    // Coin sets one amount, so the last coin entry is the one shown; hero souls are queued in
    // order, and other types are left out.
    for (const ExtraDropInstance& drop : drops) {
        if (drop.type == ExtraDropInstance::Tp_Coin) {
            _coinAmount = drop.paramA;
        } else if (drop.type == ExtraDropInstance::Tp_HeroSoul) {
            _drops.push_back(drop);
        }
    }
    _newHeroIds = std::move(newHeroIds);
    _completeFunc = std::move(completeFunc);
    ScreenNodes::SetShown(ndHeroSoul.get(), false);
    ScreenNodes::SetShown(ndResult.get(), false);
    ScreenNodes::SetShown(ndChest.get(), true);
    // Taken before the wait; after it, members are reached only through popup, not through this.
    Engine::Ref<ShopBaoxiangResult> self(this);
    co_await _openBox(chestId);
    ShopBaoxiangResult* popup = self.get();
    if (popup == nullptr) {
        co_return;
    }
    ScreenNodes::SetShown(popup->ndChest.get(), false);
    ScreenNodes::SetShown(popup->ndHeroSoul.get(), true);
    // DoNext increments first, so -1 makes the first card index 0.
    popup->_showIdx = -1;
    // Without this permission the single cards are skipped and the summary comes up directly.
    if (MgrEdition::GetPermission(MgrEdition::EditionInfo::EditionPermission::Key_ShopBaoxiangAnima)) {
        popup->DoNext();
    } else {
        popup->DoSkip();
    }
}

// Shakes the closed chest, then swaps it for the front effect, with a wait after each part. An
// unknown chest id leaves out the name and picture but keeps the timing, so Show continues as
// usual.
Engine::Task<> ShopBaoxiangResult::_openBox(int chestId)
{
    const MgrShop::BaoxiangTemplate* tmpl = MgrShop::getInstance()->GetBaoxiangTemplate(chestId);
    if (tmpl != nullptr) {
        Utility::GameUI::SetText(chestName.get(), tmpl->name);
        ScreenNodes::SetShown(chestImage.get(), true);
        ShopBaoxiangNode::DrawIcon(chestImage.get(), *tmpl);
    }
    PlayEffectUnder(chestBack.get(), ndChest.get());
    Engine::Tween punch;
    if (Engine::Image* image = chestImage.get()) {
        punch = Engine::Tweens::PunchRotation(image->transform(), Engine::Vector3(0.0f, 0.0f, -15.0f), 10.0f, 13, 1.0f);
    }
    Engine::Ref<ShopBaoxiangResult> self(this);
    co_await Engine::Delay{1200};
    if (ShopBaoxiangResult* popup = self.get()) {
        ScreenNodes::SetShown(popup->chestImage.get(), false);
        PlayEffectUnder(popup->chestFront.get(), popup->ndChest.get());
    }
    co_await Engine::Delay{200};
    // The tween handle is a local, so it is completed here even when the popup has gone during the
    // waits.
    punch.Complete();
}

// Draws the card as it stood before this reward was added, so that DoNext can animate the gain.
void ShopBaoxiangResult::_showHeroSoul(const ExtraDropInstance& reward)
{
    const int heroId = reward.paramA;
    ShopBaoxiangResultHero::DrawFace({soulInfo.imgQuality.get(), soulInfo.imgIcon.get(), soulInfo.heroStar.get(),
                                         soulInfo.txtName.get(), soulInfo.txtAmount.get(), soulInfo.imgNew.get()},
        reward, _newHeroIds.count(heroId) != 0);
    // The souls before this reward and the later ones of the same hero were granted.
    int later = 0;
    // Example: a hero holds 50 souls after two drops of 10 and 5. At the first, later is 15 and
    // the count shown is 35; at the second, later is 5 and it is 45.
    for (size_t i = static_cast<size_t>(std::max(_showIdx, 0)); i < _drops.size(); ++i) {
        if (_drops[i].paramA == heroId) {
            later += _drops[i].paramB;
        }
    }
    _currentSoul = MgrPlayer::getInstance()->GetHeroSoul(heroId) - later;
    const MgrHero::HeroTemplate* tmpl = MgrHero::getInstance()->GetHeroTemplate(heroId);
    const PlayerData* owned = MgrPlayer::getInstance()->GetPlayerData(heroId);
    Engine::Slider* slider = pgSoul.get();
    // Used only when the hero is not owned and has no template; otherwise the goal is the next
    // star's souls, or the unlock souls for a hero not yet owned.
    float maximum = 100.0f;
    _isFullStar = false;
    if (owned != nullptr) {
        const auto* next = tmpl != nullptr ? tmpl->GetStarUpgradeInfo(owned->star + 1) : nullptr;
        // An owned hero with no further star entry counts as complete: the bar is full and the
        // text reads MAX.
        if (next == nullptr) {
            _isFullStar = true;
        } else {
            maximum = static_cast<float>(next->needSoul);
        }
    } else if (tmpl != nullptr) {
        maximum = static_cast<float>(tmpl->unlockSoul);
    }
    if (slider != nullptr) {
        slider->maxValue = maximum;
        slider->SetValue(_isFullStar ? maximum : static_cast<float>(_currentSoul));
    }
    _setSlider();
}

// Picks sprites and text from _currentSoul and the slider's maxValue, so both must be set before
// the call. Reaching the goal exactly counts as ready: 50 of 50 shows the up sprites.
void ShopBaoxiangResult::_setSlider()
{
    Engine::Slider* slider = pgSoul.get();
    const float maximum = slider != nullptr ? slider->maxValue : 0.0f;
    Engine::Image* fill = slider != nullptr ? slider->fillImage() : nullptr;
    if (_isFullStar) {
        Utility::GameUI::SetSprite(fill, "MainScene/Hero/pgStatusFull");
        Utility::GameUI::SetSprite(imgArrowSoul.get(), "MainScene/Hero/upFull");
        Utility::GameUI::SetText(txtSoul.get(), std::string("MAX"));
        return;
    }
    const bool up = maximum <= static_cast<float>(_currentSoul);
    Utility::GameUI::SetSprite(fill, up ? "MainScene/Hero/pgStatusUp" : "MainScene/Hero/pgStatusNor");
    Utility::GameUI::SetSprite(imgArrowSoul.get(), up ? "MainScene/Hero/upUp" : "MainScene/Hero/upNor");
    Utility::GameUI::SetText(txtSoul.get(), std::nullopt, _currentSoul, static_cast<int>(maximum));
}

// Each call shows one card; the call after the last one opens the summary. With no soul drops the
// first call goes there directly.
void ShopBaoxiangResult::DoNext()
{
    ++_showIdx;
    if (_showIdx >= static_cast<int>(_drops.size())) {
        DoSkip();
        return;
    }
    const ExtraDropInstance reward = _drops[static_cast<size_t>(_showIdx)];
    _showHeroSoul(reward);
    const int before = _currentSoul;
    const int after = before + reward.paramB;
    // A tenth of a second per soul, at most 1.5: 8 souls take 0.8 seconds, 20 take 1.5.
    const float duration = std::min(static_cast<float>(reward.paramB) * 0.1f, 1.5f);
    Engine::Slider* slider = pgSoul.get();
    if (!_isFullStar && slider != nullptr) {
        // The bar stops at its maximum while the text runs on: from 40 to 60 with a goal of 50,
        // the bar ends at 50 and the text at 60/50. A bar already full is not animated.
        if (slider->value < slider->maxValue) {
            Engine::Tweens::Value(slider, std::min(static_cast<float>(after), slider->maxValue), duration);
        }
        const int maximum = static_cast<int>(slider->maxValue);
        Engine::Ref<Engine::Graphic> text = txtSoul;
        // Shared by the getter and setter, which both outlive this call while the tween runs.
        auto shown = std::make_shared<int>(before);
        Engine::Tweens::ToInt([shown] { return *shown; },
            [shown, text, maximum](int v) {
                *shown = v;
                Utility::GameUI::SetText(text.get(), std::nullopt, v, maximum);
            },
            after, duration)
            .SetTarget(slider);
    }
    _currentSoul = after;
    // Second call for this card, now with the new total, so the sprites switch to ready as soon as
    // this reward reaches the goal.
    _setSlider();
    if (Engine::Transform* light = backLight.get()) {
        light->SetLocalScale(Engine::Vector3(0.3f));
        Engine::Tweens::Scale(light, 1.5f, 0.3f);
    }
    if (Engine::Image* card = soulInfo.imgQuality.get()) {
        // Read before shrinking, so that the card grows back to its own scale.
        const Engine::Vector3 size = card->transform()->localScale();
        card->transform()->SetLocalScale(Engine::Vector3(0.4f));
        Engine::Tweens::Scale(card->transform(), size, 0.5f).SetEase(Engine::Ease::OutBack, 2.0f);
    }
    if (heroSoulEffect) {
        heroSoulEffect->Play();
    }
}

// Ends the card sequence, whether from DoNext running out, a missing permission or a skip, and
// lays out all souls together with the coin amount.
void ShopBaoxiangResult::DoSkip()
{
    ScreenNodes::SetShown(ndHeroSoul.get(), false);
    ScreenNodes::SetShown(ndResult.get(), true);
    if (resSoulNode.get() != nullptr) {
        // Shrunk before the cards are added, so they grow as one group when the node is scaled to
        // 1 below.
        resSoulNode->SetLocalScale(Engine::Vector3(0.7f));
    }
    const int n = static_cast<int>(_drops.size());
    const ResSoulStyle* style = nullptr;
    for (const ResSoulStyle& s : resSoulStyle) {
        const int count = static_cast<int>(s.pos.size());
        if (count == n) {
            style = &s;
            break;
        }
        // Without an exact match the nearest count wins and ties keep the earlier style: 4 drops
        // with styles of 3 and 5 choose the 3.
        if (style == nullptr || std::abs(count - n) < std::abs(static_cast<int>(style->pos.size()) - n)) {
            style = &s;
        }
    }
    if (style != nullptr && resSoulPrefab.get() != nullptr && resSoulNode.get() != nullptr) {
        // Guards both lists: a style of 3 with 4 drops makes 3 cards, and one of 5 makes 4.
        const size_t cards = std::min(style->pos.size(), _drops.size());
        for (size_t i = 0; i < cards; ++i) {
            Engine::GameObject* obj = MainCanvas::GameInstantiate(resSoulPrefab.get(), resSoulNode.get());
            if (Engine::RectTransform* rect = ScreenNodes::RectOf(obj)) {
                rect->SetAnchoredPosition(style->pos[i]);
            }
            if (auto* card = obj->GetComponent<ShopBaoxiangResultHero>()) {
                card->ShowHeroSoul(_drops[i], _newHeroIds.count(_drops[i].paramA) != 0);
            }
        }
    }
    if (txtCoin.get() != nullptr) {
        Utility::GameUI::SetText(txtCoin.get(), std::nullopt, _coinAmount);
    }
    if (resSoulNode.get() != nullptr) {
        Engine::Tweens::Scale(resSoulNode.get(), 1.0f, 0.6f).SetEase(Engine::Ease::OutBack, 3.0f);
    }
    if (showAllEffect) {
        showAllEffect->Play();
    }
}

void ShopBaoxiangResult::DoClose()
{
    // Moved to a local first, so that nothing is read from this popup after it is closed. The
    // callback therefore runs after the close, and at most once.
    std::function<void()> complete = std::move(_completeFunc);
    ViewStack::CloseStackPopup(ViewName);
    if (complete) {
        complete();
    }
}

} // namespace Game
