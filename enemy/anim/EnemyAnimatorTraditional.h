#pragma once
// The clip choice of an enemy drawn by an ordinary state machine: the chosen clip's id goes into
// the integer parameter "AnimaId".
#include "enemy/anim/EnemyAnimator.h"
#include "engine/Json.h"
#include "engine/TypeName.h"

#include <map>
#include <string>
#include <vector>

class EnemyAnimatorTraditional : public EnemyAnimator {
    QV_COMPONENT(EnemyAnimatorTraditional, EnemyAnimator, "EnemyAnimatorTraditional")
    QV_FIELDS(animaArray)

public:
    class AnimaId {
        QV_TYPE_NAME("EnemyAnimatorTraditional.AnimaId")

    public:
        std::string animaName;
        int animaId = 0;

        QV_JSON(AnimaId, animaName, animaId)
    };

    std::vector<AnimaId> animaArray;

    void Awake() override;

protected:
    void OnAnimationChange() override;

private:
    std::map<std::string, int> _animaIdMap;
};
