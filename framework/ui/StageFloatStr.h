#pragma once
// A short floating message under the main canvas, over every view, that goes away by itself
// after its time of running physics steps. Several may show at once, each on its own.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

#include <string>

namespace Game {

class StageFloatStr : public Engine::Component {
    QV_COMPONENT(StageFloatStr, Engine::Component, "Game.StageFloatStr")
    QV_FIELDS(txtStr, imgTxtBg, lastTime)

public:
    static constexpr const char* PrefabPath = "Stage/StageFloatStr";

    // The text's own format takes the message key as {0}.
    Engine::Ref<Engine::Graphic> txtStr;
    Engine::Ref<Engine::Image> imgTxtBg;
    // Seconds the message stays.
    float lastTime = 1.0f;

    // Without the template or a main canvas nothing shows.
    static void Show(const std::string& key);
    // The language table's text of descKey.
    static void ShowDesc(const std::string& descKey);

    void Awake() override;
    void FixedUpdate() override;

    float timeCount() const { return _timeCount; }

private:
    void _show(const std::string& key);

    Engine::Vector2 _imgTxtBgOriSize{0.0f, 0.0f};
    float _timeCount = 0.0f;
};

} // namespace Game
