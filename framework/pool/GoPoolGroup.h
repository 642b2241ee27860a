#pragma once
// A scene's list of pools, set up in content: on creation it registers each one with the pool
// service. The first group created is kept; a later one removes its own object.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Resources.h" // reads template references
#include "framework/boot/OnLoadType.h"

#include <vector>

namespace QV {

class GoPoolGroup : public Engine::Component {
    QV_COMPONENT(GoPoolGroup, Engine::Component, "QV.GoPoolGroup")

public:
    struct PoolConfig {
        Engine::Ref<Engine::GameObject> prefab;
        int maxCount = 0;
        OnLoadType onLoadType = OnLoadType::NothingOnload;
        QV_JSON(PoolConfig, prefab, maxCount, onLoadType)
    };

    static inline Engine::Ref<GoPoolGroup> Instance;

    bool hideObjects = false;
    // The pools and the group live and die with the scene.
    bool destroyOnload = false;
    std::vector<PoolConfig> configs;
    QV_FIELDS(hideObjects, destroyOnload, configs)

    void Awake() override;
};

} // namespace QV
