#pragma once
// A day of the sign-in popup: its name and rewards, taken, next (with the time until it can be
// taken) or later.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "progression/gift/MgrDailySign.h"

#include <vector>

namespace Game {

class DailySignViewComp : public Engine::Component {
    QV_COMPONENT(DailySignViewComp, Engine::Component, "Game.DailySignViewComp")
    QV_FIELDS(txtName, nodeDrops, dropPrefab, nodeTaked, nodeTake, txtTime, nodeTime)

public:
    Engine::Ref<Engine::Graphic> txtName;
    Engine::Ref<Engine::RectTransform> nodeDrops;
    Engine::Ref<Engine::GameObject> dropPrefab;
    Engine::Ref<Engine::RectTransform> nodeTaked;
    Engine::Ref<Engine::RectTransform> nodeTake;
    Engine::Ref<Engine::Graphic> txtTime;
    Engine::Ref<Engine::RectTransform> nodeTime;

    void DoShow(const MgrDailySign::DailySignTemplate& day, const MgrDailySign::DataDailySign& record);
    void DoSign();

    void Update() override;

    const MgrDailySign::DailySignTemplate* dTmpl() const { return _dTmpl; }

private:
    std::vector<Engine::Ref<Engine::GameObject>> _dropCompList;
    const MgrDailySign::DailySignTemplate* _dTmpl = nullptr;
    int32_t _nextTakeTime = 0;
    float _timeTick = 0.0f;
};

} // namespace Game
