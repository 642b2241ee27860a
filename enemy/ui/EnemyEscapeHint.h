#pragma once
// The countdown shown while escaping enemies are on the map; it goes when they are all gone or
// their escape time has come, and the next escaping enemy brings a new one.
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "framework/core/SingletonBehaviour.h"
#include "framework/timer/TimerBase.h"

#include <vector>

class EnemyEscapeHint : public Utility::SingletonBehaviour<EnemyEscapeHint> {
    QV_COMPONENT(EnemyEscapeHint, Utility::SingletonBehaviour<EnemyEscapeHint>, "EnemyEscapeHint")
    QV_FIELDS(txtTime)

public:
    Engine::Ref<Engine::Text> txtTime;

    // Adds to the scene's hint, creating it from the template under the main canvas when there
    // is none; nothing without a main canvas or when the copy carries no hint.
    static void AddHint(const Engine::GameObject* prefab, Engine::GameObject* enemy, int escapeTime);
    // escapeTime: absolute logic milliseconds; only the first enemy of a hint sets it.
    void AddHint(Engine::GameObject* enemy, int escapeTime);

    int escapeTime() const { return _escapeTime; }
    int hintEnemyCount() const { return static_cast<int>(_hintEnemys.size()); }

    void Awake() override;
    void OnDestroy() override;

private:
    bool _onCheck(int time);

    std::vector<Engine::Ref<Engine::GameObject>> _hintEnemys;
    int _escapeTime = 0;
    Utility::TimerBase::TimerInfoPtr _timer;
};
