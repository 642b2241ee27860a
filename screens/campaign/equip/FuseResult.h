#pragma once
// The popup that plays a fuse: the pieces joined by lightning, shaken and pulled into the main
// piece, which rises with its new quality and a before-and-after comparison. A tap during the
// animation skips to the end; a tap after it closes the popup. The fuse is already applied.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/EquipData.h"
#include "screens/campaign/equip/FuseLighting.h"
#include "screens/campaign/equip/FuseResultNode.h"

#include <array>
#include <memory>
#include <vector>

namespace Game {

class FuseResult : public Engine::Component {
    QV_COMPONENT(FuseResult, Engine::Component, "Game.FuseResult")
    QV_FIELDS(equipNodes, txtFromLevel, txtToLevel, txtAttrName, txtAttrFromValue, txtAttrToValue, txtName, txtQuality,
        extraAttrDesc, lightingEffect, lightingEffect2, compEndYPos, fuseEffect, imgLight, resultSet, levelTransform,
        attrTransform, extraAttrNode, extraAttrBg)

public:
    static constexpr const char* ViewName = "FuseResult";

    std::vector<Engine::Ref<FuseResultNode>> equipNodes;
    Engine::Ref<Engine::Graphic> txtFromLevel;
    Engine::Ref<Engine::Graphic> txtToLevel;
    Engine::Ref<Engine::Graphic> txtAttrName;
    Engine::Ref<Engine::Graphic> txtAttrFromValue;
    Engine::Ref<Engine::Graphic> txtAttrToValue;
    Engine::Ref<Engine::Graphic> txtName;
    Engine::Ref<Engine::Graphic> txtQuality;
    Engine::Ref<Engine::Graphic> extraAttrDesc;
    Engine::Ref<FuseLighting> lightingEffect;
    Engine::Ref<FuseLighting> lightingEffect2;
    float compEndYPos = 480.0f;
    Engine::Ref<Engine::GameObject> fuseEffect;
    Engine::Ref<Engine::RectTransform> imgLight;
    Engine::Ref<Engine::RectTransform> resultSet;
    Engine::Ref<Engine::RectTransform> levelTransform;
    Engine::Ref<Engine::RectTransform> attrTransform;
    Engine::Ref<Engine::RectTransform> extraAttrNode;
    Engine::Ref<Engine::Image> extraAttrBg;

    // The consumed pieces' records are read now, before the fuse destroys them.
    void ShowResult(int equipId, const std::vector<std::shared_ptr<EquipData>>& consumedEquips);
    void DoClose();

    void Awake() override;

    bool canClose() const { return _canClose; }
    bool skipTween() const { return _skipTween; }

private:
    Engine::Routine _play(std::shared_ptr<EquipData> main, std::vector<EquipData> consumed);
    void _showFinal();
    FuseResultNode* _node(size_t index) const;
    Engine::Tween _run(Engine::Tween tween);

    Engine::Ref<Engine::AudioSource> _fuseSound;
    std::shared_ptr<EquipData> _equipData;
    bool _canClose = false;
    bool _skipTween = false;
    std::vector<Engine::Tween> _runningTweens;
};

} // namespace Game
