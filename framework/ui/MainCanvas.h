#pragma once
// The root user-interface canvas of a scene. It measures the canvas and the device's safe area
// once per process; every view, popup, hint and list node is instantiated through it, which marks
// the user interface dirty so that the late pass gives each new element its localization
// companion. Screens without a view stack show their skill hints through it.
#include "engine/GameObject.h"
#include "engine/Gui.h"
#include "engine/Runtime.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/SingletonBehaviour.h"

#include <vector>

namespace Skill {
class Skill;
}

namespace Game {

class MainCanvas : public Utility::SingletonBehaviour<MainCanvas> {
    QV_COMPONENT(MainCanvas, Utility::SingletonBehaviour<MainCanvas>, "Game.MainCanvas")
    QV_FIELDS(hintPrefab, hintSkillPrefab)

public:
    // Frame of a hint popover (with a HintView) and content of a skill hint (with a HintSkill).
    Engine::Ref<Engine::GameObject> hintPrefab;
    Engine::Ref<Engine::GameObject> hintSkillPrefab;

    // Measure first when needed; a null canvas means the scene's.
    static Engine::Vector2 GetUITotalSize(MainCanvas* canvas);
    static Engine::Rect GetUISaveArea(MainCanvas* canvas);

    static Engine::GameObject* GameInstantiate(const Engine::GameObject* source);
    static Engine::GameObject* GameInstantiate(const Engine::GameObject* source, Engine::Transform* parent,
        bool worldPositionStays = false);
    static Engine::GameObject* GameInstantiate(
        const Engine::GameObject* source, const Engine::Vector3& position, const Engine::Quaternion& rotation,
        Engine::Transform* parent = nullptr);
    template <class T>
        requires std::is_base_of_v<Engine::Component, T>
    static T* GameInstantiate(const T* source, Engine::Transform* parent = nullptr, bool worldPositionStays = false)
    {
        OnObjectDirty();
        return Engine::Instantiate(source, parent, worldPositionStays);
    }

    // For content built or switched by other means than GameInstantiate.
    static void OnObjectDirty() { _objectDirty = true; }
    // Every text and sprite under the canvas in the current language at once.
    static void DoObjectDirtyImmediately();
    static void DoHintSkill(const Skill::Skill& skill, const Engine::Rect& target);
    // The element's bounds in canvas space, origin at the canvas's pivot.
    static Engine::Rect ConvertToWorldRect(const Engine::RectTransform* rect);
    // The element's bounds in root's space as (x, y, width, height) from the lower-left corner.
    static Engine::Rect RelativeRect(const Engine::Transform* root, const Engine::RectTransform* rect);

    static bool objectDirty() { return _objectDirty; }
    static Engine::Vector2 uiTotalRatio() { return _uiTotalRatio; }
    // Forgets the measurement (tests that change the screen).
    static void ResetMeasure();

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    static void _initUI(MainCanvas* canvas);
    void _localize();

    // Kept between passes, which come in battle frames too.
    std::vector<Engine::Graphic*> _graphics;

    static inline Engine::Vector2 _uiTotalSize{0.0f, 0.0f};
    static inline Engine::Vector2 _uiTotalRatio{0.0f, 0.0f};
    static inline Engine::Rect _uiSafeArea{};
    static inline bool _objectDirty = true;
};

} // namespace Game
