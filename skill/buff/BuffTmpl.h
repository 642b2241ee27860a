#pragma once
// The authored description of one buff: its type code, its numbers, its lifetime and the effects
// it shows. Read-only at run time; a template computed for one creation points back to the
// authored one it was made from, which keeps its identity and its sub-templates.
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "skill/buff/BuffTypeDef.h"

#include <optional>
#include <vector>

namespace Skill {

class IBuffTmplSub;

struct BuffTypeSelect {
    BuffTypeDef buffType = BuffTypeDef::Type_None;
    // The custom cell a buff of a type with a formula pushes into.
    int cellId = 0;

    QV_JSON(BuffTypeSelect, buffType, cellId)
};

class BuffTmpl {
public:
    using BuffTypeDef = ::Skill::BuffTypeDef;
    using enum ::Skill::BuffTypeDef;

    enum class BuffDisappearDef : int { Type_None = 0, Type_BeDamage = 1 };

    struct BuffEffect {
        Engine::Ref<Engine::GameObject> objectTemplate;
        // Seconds; 0 or less keeps the effect while the buff is shown.
        float playDuration = 1.0f;
        Engine::Vector3 localPos{0.0f, 0.0f, 0.0f};
        int createStyle = 1;
        int turnPlayId = 0;

        QV_JSON(BuffEffect, objectTemplate, playDuration, localPos, createStyle, turnPlayId)
    };

    BuffTmpl() = default;
    BuffTmpl(const BuffTmpl&) = default;
    BuffTmpl& operator=(const BuffTmpl&) = default;
    virtual ~BuffTmpl() = default;

    BuffTypeSelect buffStyle;
    float param = 0.0f;
    float value = 0.0f;
    int number = 0;
    // Logic ms; 0 or less lives until something else ends it.
    int lastTime = 0;
    int affectIndex = 0;
    int valueEnhanceId = 0;
    int groupCountKey = 0;
    BuffDisappearDef disappearType = BuffDisappearDef::Type_None;
    int triggerColdTimeKey = 0;
    int triggerColdTimeValue = 0;
    std::optional<std::vector<BuffEffect>> effects;

    // The sub-templates this template creates from; none at the third level.
    virtual const IBuffTmplSub* GetSubTmpl() const { return _origin != nullptr ? _origin->GetSubTmpl() : nullptr; }
    // The authored template: itself, or the one a computed copy was made from.
    const BuffTmpl& Origin() const { return _origin != nullptr ? *_origin : *this; }
    void SetOrigin(const BuffTmpl& origin) { _origin = &origin.Origin(); }

    BuffTypeDef type() const { return buffStyle.buffType; }

private:
    const BuffTmpl* _origin = nullptr;
};

// The fields every template record reads, for the records built on BuffTmpl.
#define QV_BUFF_TMPL_FIELDS                                                                                     \
    buffStyle, param, value, number, lastTime, affectIndex, valueEnhanceId, groupCountKey, disappearType,      \
        triggerColdTimeKey, triggerColdTimeValue, effects

} // namespace Skill
