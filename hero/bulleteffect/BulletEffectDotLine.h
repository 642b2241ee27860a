#pragma once
// Lays lines of lingering damage out from its muzzles, one spot after another on the logic
// clock. The effect object goes at once; the spots still come, with the settings it had. A spacing
// of 0 or less or a dot count below 1 would never end, so such a template is refused when read; so
// is one whose chain of next effects comes back to a template already in it (it would recurse).
#include "hero/bulleteffect/BulletEffect.h"

#include <vector>

class BulletEffectDotLine : public BulletEffect {
    QV_COMPONENT(BulletEffectDotLine, BulletEffect, "BulletEffectDotLine")

public:
    std::vector<Engine::Ref<Engine::Transform>> muzzles;
    // Lines drawn; 0: one per muzzle.
    int muzzleAmount = 0;
    Engine::Ref<Engine::GameObject> dotPrefab;
    int dotCount = 0;
    float dotInterval = 0.0f;
    int dotIntervalKey = 0;
    float dotRadius = 0.0f;
    float lineStart = 0.0f;
    float lineEnd = 0.0f;
    float lineDotSpace = 0.0f;
    // Logic ms between successive spots of a line.
    int lineDotInterval = 0;

    void ReadFields(const Engine::Json& j) override;
    void WriteFields(Engine::Json& j) const override;
    bool CopyFieldsFrom(const Engine::Object& source) override;

    // Spacing above 0 and at least one hit per spot.
    bool IsValidLine() const { return lineDotSpace > 0.0f && dotCount >= 1; }
    // Its next effects come back round: it plays nothing and chains nothing.
    bool IsChainRefused() const { return _chainRefused; }

protected:
    void _doEffect(float damage, const Gun::ShootCheckTarget& checkFunc, const Gun::ShootTarget& damageFunc,
        const BulletExtraInfo::Ptr& extra) override;

private:
    void _layLine(const Engine::Vector3& p, const Engine::Vector3& d) const;
    bool _chainComesBack() const;

    bool _chainRefused = false;
};
