/*
 * Declares a screen component that holds one milestone template and a status, and redraws through
 * a family of private update methods. Opening the screen, granting rewards and presenting the
 * granted list are static, so they read no instance member; taking, closing and the end of an
 * animation act on the live screen. The grant hands back a list of drops in the form that the
 * presenting method accepts.
 */
#pragma once
// The chapter reward screen: the ladder's current milestone with its condition and rewards, a
// strip of milestone markers, and the take buttons (plain, or multiplied after a video).
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/chapter/MgrChapterReward.h"

#include "progression/ExtraDropInstance.h"

#include <vector>

namespace Game {

class ChapterReward : public Engine::Component {
    QV_COMPONENT(ChapterReward, Engine::Component, "Game.ChapterReward")
    QV_FIELDS(tmplNodes, tmplNodeAnima, txtCondition, ndReward, txtRewardCoin, txtRewardAcPoint, txtRewardDiamond,
        txtRewardAether, iconRewardHeroSoul, txtRewardHeroSoul, nodeRewardCoin, nodeRewardAcPoint, nodeRewardDiamond,
        nodeRewardAether, nodeRewardHeroSoul, ndStatus, txtTmplCondition, btTake, btAdv)

public:
    static constexpr const char* ViewName = "ChapterReward";

    // The zero value is the destroyed state, while a new screen starts in Sta_Normal through the
    // initialiser of _status.
    enum StatusDef { Sta_Destroy = 0, Sta_Normal = 1, Sta_RewardFly = 2, Sta_Anima = 3 };

    struct TmplNode {
        Engine::Ref<Engine::RectTransform> node;
        Engine::Ref<Engine::Graphic> txtChapter;
        Engine::Ref<Engine::Graphic> txtStage;
        // Left out of the QV_JSON list below, so this is runtime state that starts at zero, not
        // part of the serialised node.
        Engine::Vector3 oriPos{0.0f, 0.0f, 0.0f};
        QV_JSON(TmplNode, node, txtChapter, txtStage)
    };

    std::vector<TmplNode> tmplNodes;
    Engine::Ref<Engine::Animator> tmplNodeAnima;
    Engine::Ref<Engine::Graphic> txtCondition;
    Engine::Ref<Engine::RectTransform> ndReward;
    Engine::Ref<Engine::Graphic> txtRewardCoin;
    Engine::Ref<Engine::Graphic> txtRewardAcPoint;
    Engine::Ref<Engine::Graphic> txtRewardDiamond;
    Engine::Ref<Engine::Graphic> txtRewardAether;
    Engine::Ref<Engine::Image> iconRewardHeroSoul;
    Engine::Ref<Engine::Graphic> txtRewardHeroSoul;
    Engine::Ref<Engine::RectTransform> nodeRewardCoin;
    Engine::Ref<Engine::RectTransform> nodeRewardAcPoint;
    Engine::Ref<Engine::RectTransform> nodeRewardDiamond;
    Engine::Ref<Engine::RectTransform> nodeRewardAether;
    Engine::Ref<Engine::RectTransform> nodeRewardHeroSoul;
    Engine::Ref<Engine::RectTransform> ndStatus;
    Engine::Ref<Engine::Graphic> txtTmplCondition;
    Engine::Ref<Engine::Button> btTake;
    Engine::Ref<Engine::Button> btAdv;

    // Static because the caller has only a prefab at this point; ChapterRewardEnter passes its
    // rewardViewPrefab.
    static void DoOpen(const Engine::GameObject* prefab);
    void DoClose();
    void DoTake();
    void DoAdv();

    void Awake() override;

    StatusDef status() const { return _status; }
    // Null until a milestone has been assigned, so callers must check it before reading.
    const MgrChapterReward::RewardTemplate* rewardTmpl() const { return _rewardTmpl; }

private:
    // True when the milestone shown is the current one and reached now.
    bool _canTake() const;
    // The ratio multiplies the amounts: a reward of 50 gives 50 at ratio 1 and 150 at ratio 3.
    void _doTake(int advRatio);
    // The milestone's rewards times advRatio credited to the account and committed, screen or not.
    static std::vector<ExtraDropInstance> _grant(const MgrChapterReward::RewardTemplate& t, int advRatio);
    // Takes the list by value, so the vector returned by _grant can be moved in.
    static void _showGranted(std::vector<ExtraDropInstance> list);
    void _onAnimaEnd();
    void _update();
    void _updateCurrent();
    void _updateReward();
    void _updateStatus();
    void _updateTmplNodes();

    Engine::Vector2 _oriBtTake{0.0f, 0.0f};
    Engine::Vector2 _oriBtAdv{0.0f, 0.0f};
    StatusDef _status = Sta_Normal;
    // A plain pointer to a template held elsewhere; this class must not delete it.
    const MgrChapterReward::RewardTemplate* _rewardTmpl = nullptr;
};

} // namespace Game
