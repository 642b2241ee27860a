#pragma once
// A debug overlay of tagged lines (the battle's open views and how long they have been open).
// Every static call does nothing when the scene has no overlay.
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "framework/core/SingletonBehaviour.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class UIDebug : public Utility::SingletonBehaviour<UIDebug> {
    QV_COMPONENT(UIDebug, Utility::SingletonBehaviour<UIDebug>, "Game.UIDebug")

public:
    struct DebugInfo {
        std::string debugTag;
        std::string debugDesc;
    };

    Engine::Ref<Engine::Text> textDebugInfo;
    QV_FIELDS(textDebugInfo)

    // No text removes the tag's line.
    static void UpdateDebugInfo(const std::string& tag, const std::optional<std::string>& text);
    static void DebugViewOpen(const std::string& name);
    static void DebugViewClose(const std::string& name);

    const std::vector<DebugInfo>& showList() const { return _showList; }

    void Update() override;

private:
    void _update(const std::string& tag, const std::optional<std::string>& text);
    const DebugInfo* _find(const std::string& tag) const;

    // In insertion order; few lines, so found by a walk.
    std::vector<DebugInfo> _showList;
    bool _isShowDirty = true;
    std::vector<std::function<bool()>> _updateFunc;
};

} // namespace Game
