#pragma once
// The card draw: a row of cards dealt face up with rewards rolled from a drop table, turned face
// down and shuffled; the player takes one, and the rest for a price. The battle holds while it
// is up; the taken rewards fly to the top bar when it closes.
#include "battle/card/CardRandNode.h"
#include "battle/choice/StageRandCost.h"
#include "battle/mission/MissionObject.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "framework/audio/GameAudio.h"
#include "progression/ExtraDropContainer.h"

#include <string>
#include <vector>

namespace Game {

class CardRand : public MissionObject {
    QV_COMPONENT(CardRand, MissionObject, "Game.CardRand")
    QV_FIELDS(extraDropId, extraDropConfigPath, cardComps, ndAppear, ndDraw, ndTake, ndTakeAll, btClose, ndScreenClose,
        drawAudio, autoDrawTime, randCost)

public:
    static constexpr const char* ViewName = "CardRand";

    // The drop template rolled for the cards, in the chapter's shared container or the table below.
    int extraDropId = 0;
    // A drop table of its own, for a draw that no chapter holds; empty: the chapter's.
    std::string extraDropConfigPath;
    // In deal order.
    std::vector<Engine::Ref<CardRandNode>> cardComps;
    // The button groups: before the shuffle, after it, after the first pick, all taken.
    Engine::Ref<Engine::GameObject> ndAppear;
    Engine::Ref<Engine::GameObject> ndDraw;
    Engine::Ref<Engine::GameObject> ndTake;
    Engine::Ref<Engine::GameObject> ndTakeAll;
    Engine::Ref<Engine::Button> btClose;
    // A full-screen close area, used when no paid option is offered.
    Engine::Ref<Engine::GameObject> ndScreenClose;
    Engine::Ref<Utility::GameAudio> drawAudio;
    // Seconds of real time before the shuffle starts by itself; 0 or less: only by the button.
    float autoDrawTime = 5.0f;
    // The price of the remaining cards.
    Engine::Ref<StageRandCost> randCost;

    CardRand();

    void Awake() override;
    void OnTriggered() override;
    void Update() override;

    // The shuffle button.
    void DoDraw();
    // A card's button.
    void DoSelect(int index);
    // A tap anywhere: closes once a card is taken.
    void DoTap();
    void DoClose();
    // The price's success: every dealt card is taken.
    void DoTakeAll();

    bool isDrawed() const { return _isDrawed; }
    bool isAppeared() const { return _isAppeared; }
    // The cards that got a reward, in deal order.
    int dealtCount() const { return _dealt; }

private:
    void _onShuffle();
    void _refreshButtons();
    CardRandNode* _card(int index) const;
    static void _show(const Engine::Ref<Engine::GameObject>& node, bool shown);
    static bool _shown(const Engine::Ref<Engine::GameObject>& node);
    // The table the cards are rolled from; null when its file does not load.
    ExtraDropContainer* _drops();

    Engine::Ref<Engine::Animator> _animator;
    bool _isDrawed = false;
    bool _isAppeared = false;
    bool _isOpen = false;
    Engine::Quaternion _oriQuaternion{1.0f, 0.0f, 0.0f, 0.0f};
    float _autoDrawTimeTick = 0.0f;
    int _dealt = 0;
    ExtraDropContainer _ownDrops;
};

} // namespace Game
