#pragma once
// The pause screen: holds the battle with the game lock and lists the run's skills grouped by the
// hero they belong to (team skills first). Resume plays the closing animation and lets the battle
// go on; home, once confirmed, leaves the run through the lose view.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Task.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/ScrollRect.h"

namespace Game {

class StagePause : public Engine::Component {
    QV_COMPONENT(StagePause, Engine::Component, "Game.StagePause")

public:
    static constexpr const char* DebugName = "StagePause";
    // Real milliseconds of the closing animation.
    static constexpr int ResumeWait = 800;

    Engine::Ref<Engine::ScrollRect> skillList;
    Engine::Ref<Engine::GameObject> playerSkillCompPrefab;
    Engine::Ref<Engine::GameObject> losePrefab;
    QV_FIELDS(skillList, playerSkillCompPrefab, losePrefab)

    void Awake() override;

    // Bound to the resume button; returns at once, the battle goes on after the wait.
    void DoResume();
    // Bound to the leave button.
    void DoHome();

    bool isResuming() const { return _isResuming; }

private:
    void _showSkills();
    Engine::Task<> _doResume();
    void _onHomeConfirmed();
    void _releaseLock();

    bool _isLocked = false;
    bool _isResuming = false;
};

} // namespace Game
