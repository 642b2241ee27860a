/*
 * Holds the state and entry points of the hero detail view: lifecycle overrides, button handlers,
 * two pages and the watch on the hero's attributes. Control comes in through ShowHero, which
 * HeroOpendNode calls from the init callback of the view it pushes under ViewName. The hero id,
 * its template and the two switch neighbours belong together as private state. The bag filter is
 * an index into a two-entry array, and the last health and attack are the baseline for floated
 * changes.
 */
#pragma once
// The hero detail of an owned hero: a star page (souls, the next star's gains, star skills and
// the star upgrade) and an equipment page (the slots, the bag with its filter, the enhance
// popup). While visible it floats the changes of the hero's computed health and attack.
#include "account/MgrData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/effect/GameShootEffect.h"
#include "framework/ui/HeroRawImage.h"
#include "framework/ui/ViewStack.h"
#include "guide/dot/UIDotParam.h"
#include "progression/EquipData.h"
#include "progression/MgrHero.h"
#include "screens/campaign/equip/BagEquipList.h"
#include "screens/campaign/equip/EquipComp.h"
#include "screens/campaign/hero/HeroStar.h"
#include "screens/campaign/hero/HeroStarSkillView.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class HeroMain : public Engine::Component {
    QV_COMPONENT(HeroMain, Engine::Component, "Game.HeroMain")
    QV_FIELDS(txtQuality, txtName, heroRawImage, heroStar, txtMaxHp, txtMaxHpAdd, txtAttack, txtAttackAdd, pgSoul,
        txtSoul, btSource, heroOriginPrefab, skillView, nodeUpgrade, btTry, btUpgrade, txtUpgradeCost, equipComps,
        bagEquipList, equipEnhancePrefab, txtBagEquipFilter, pageStar, pageEquip, btStar, btEquip, btSwitchLeft,
        btSwitchRight, starEffect, dotParam, powerUpPrefab, powerUpNode, powerUpMaxHp, powerUpAttack, powerDownPrefab,
        powerDownNode, powerDownMaxHp, powerDownAttack)

public:
    // HeroOpendNode passes this name when it pushes the view, so both sides must go on using the
    // one constant.
    static constexpr const char* ViewName = "HeroMain";
    static constexpr const char* ShowTypeAll = "equipType_all";
    static constexpr const char* ShowTypeSelf = "equipType_self";

    // A Ref may be empty, so test get() before using one, as the other hero views do with theirs.
    Engine::Ref<Engine::Graphic> txtQuality;
    Engine::Ref<Engine::Graphic> txtName;
    Engine::Ref<HeroRawImage> heroRawImage;
    Engine::Ref<HeroStar> heroStar;
    Engine::Ref<Engine::Graphic> txtMaxHp;
    Engine::Ref<Engine::Graphic> txtMaxHpAdd;
    Engine::Ref<Engine::Graphic> txtAttack;
    Engine::Ref<Engine::Graphic> txtAttackAdd;
    Engine::Ref<Engine::Slider> pgSoul;
    Engine::Ref<Engine::Graphic> txtSoul;
    Engine::Ref<Engine::Button> btSource;
    Engine::Ref<Engine::GameObject> heroOriginPrefab;
    Engine::Ref<HeroStarSkillView> skillView;
    Engine::Ref<Engine::RectTransform> nodeUpgrade;
    Engine::Ref<Engine::Button> btTry;
    Engine::Ref<Engine::Button> btUpgrade;
    Engine::Ref<Engine::Graphic> txtUpgradeCost;
    std::vector<Engine::Ref<EquipComp>> equipComps;
    Engine::Ref<BagEquipList> bagEquipList;
    Engine::Ref<Engine::GameObject> equipEnhancePrefab;
    Engine::Ref<Engine::Graphic> txtBagEquipFilter;
    Engine::Ref<Engine::RectTransform> pageStar;
    Engine::Ref<Engine::RectTransform> pageEquip;
    Engine::Ref<Engine::Button> btStar;
    Engine::Ref<Engine::Button> btEquip;
    Engine::Ref<Engine::Button> btSwitchLeft;
    Engine::Ref<Engine::Button> btSwitchRight;
    // Optional, so an unset effect is a legal state and must be tested for before use.
    std::optional<GameShootEffect> starEffect;
    UIDotParam dotParam;
    Engine::Ref<Engine::GameObject> powerUpPrefab;
    Engine::Ref<Engine::RectTransform> powerUpNode;
    // The sign is part of the text and {0:D} takes a whole number: 25 gives "MaxHp + 25".
    std::string powerUpMaxHp = "MaxHp + {0:D}";
    std::string powerUpAttack = "Attack + {0:D}";
    Engine::Ref<Engine::GameObject> powerDownPrefab;
    Engine::Ref<Engine::RectTransform> powerDownNode;
    // The minus is already written here, so the amount passed in has to be the size of the loss,
    // not a negative number.
    std::string powerDownMaxHp = "MaxHp - {0:D}";
    std::string powerDownAttack = "Attack - {0:D}";

    // Until a hero is set, the id is 0 and the template null, which lifecycle code has to allow
    // for.
    void ShowHero(int heroId);
    void DoShowPageStar();
    void DoShowPageEquip();
    void DoUpgrade();
    void DoSwitchLeft();
    void DoSwitchRight();
    void OnClickEquipFilter();
    void OnClickFuse();
    void DoShowSource();
    void DoTryPlay();
    // The init that makes a hero view again after a trial: the main page turned to the one shown
    // now (the main scene starts on its chapter page), then show on the new view.
    static ViewStack::ViewInitFunc ReturnFromTrial(std::function<void(Engine::GameObject*)> show);
    void DoReturn();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    int heroId() const { return _heroId; }
    // Returns a reference to the array entry chosen now. A caller that keeps it will not see a
    // later filter change, because the index moves and the entry stays.
    const std::string& equipFilter() const { return _showEquipTypes[_showEquipTypeIndex]; }
    // Whether a piece is listed in the bag under the current filter.
    bool IsCanShowEquip(const EquipData& eqData) const;

private:
    void _showHero();
    void _showPageStar(bool upgraded);
    void _showPageEquip();
    void _resetBag();
    void _checkHeroAttr();
    // One routine serves rises and falls. The prefab, node and two texts go together as a set,
    // either the powerUp fields or the powerDown fields.
    void _floatChange(const Engine::GameObject* prefab, Engine::RectTransform* node, const std::string& hpKey,
        const std::string& attackKey, int hp, int attack);
    Engine::Routine _return();

    int _heroId = 0;
    // Not owned. It describes the hero in _heroId, so the two have to change together.
    const MgrHero::HeroTemplate* _heroTmpl = nullptr;
    int _switchHeroLeft = 0;
    int _switchHeroRight = 0;
    bool _equipHeroDirty = true;
    // The order fixes what the index means: 0 is ShowTypeAll, the starting filter, and 1 is
    // ShowTypeSelf.
    std::array<std::string, 2> _showEquipTypes{ShowTypeAll, ShowTypeSelf};
    // Must stay below the array's size of 2, because equipFilter indexes without a bounds check.
    size_t _showEquipTypeIndex = 0;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Vector2 _oriBtTryPos{0.0f, 0.0f};
    int _viewLayer = -1;
    // This baseline belongs to one hero. Carried over a switch from a hero with 500 health to one
    // with 800, it would read as a rise of 300.
    int _lastHeroMaxHp = 0;
    int _lastHeroAttack = 0;
    float _checkLastHeroAttrTick = 0.0f;
    // Identifies the listener registered with MgrData; 0 is the value before any registration.
    MgrData::ListenerId _equipListener = 0;
};

} // namespace Game
