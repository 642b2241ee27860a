#pragma once
// The older skill choice placed in a scene: opens by itself when a mission parameter reaches a
// value, scrolls its cards in, and on a pick grants the skill and sets mission parameters. It
// does not hold the battle.
#include "battle/choice/older/SkillComponent.h"
#include "battle/mission/script/ChangeMissionParam.h"
#include "engine/Component.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"

#include <memory>
#include <string>
#include <vector>

class SkillSelect : public Engine::Component {
    QV_COMPONENT(SkillSelect, Engine::Component, "SkillSelect")
    QV_FIELDS(scrollView, scrollTotalTime, skillRandomConfigPath, skillComps, showMissionParam, showMissionParamValue,
        closeSetMissionParam, scrollAudio, selectAudio, skillPlayerFilter)

public:
    Engine::Ref<Engine::ScrollRect> scrollView;
    // Seconds of scaled time.
    float scrollTotalTime = 2.0f;
    std::string skillRandomConfigPath;
    std::vector<Engine::Ref<SkillComponent>> skillComps;
    int showMissionParam = 0;
    int showMissionParamValue = 0;
    Mission::ChangeMissionParam closeSetMissionParam;
    Engine::Ref<Engine::AudioSource> scrollAudio;
    Engine::Ref<Engine::AudioSource> selectAudio;
    // Below 0 every hero's skills, else that hero's; it opens by itself only at -1.
    int skillPlayerFilter = -1;

    void Start() override;
    void Update() override;
    // Opens once; nothing while it is shown.
    void ShowSkillSelect();
    void OnSelectSkill(const std::shared_ptr<Skill::Skill>& skill);

    bool isShown() const;

private:
    void _draw();

    float _scrollTime = 0.0f;
    Engine::Vector2 _scrollStartPos{0.0f};
    Engine::Vector2 _scrollEndPos{0.0f};
    float _scrollContentSize = 0.0f;
    bool _selected = false;
    Engine::Ref<Engine::CanvasGroup> _showCtrl;
};
