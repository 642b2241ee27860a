#pragma once
// One reward, in battle or outside it: a type and three integer parameters whose meaning
// depends on the type.
#include "engine/Json.h"
#include "engine/TypeName.h"

namespace Game {

class ExtraDropInstance {
    QV_TYPE_NAME("Game.ExtraDropInstance")

public:
    // Stored values; 12 to 49 are unused.
    enum DropType : int {
        Tp_Coin = 1,
        Tp_Diamond = 2,
        Tp_Equip = 3,
        Tp_HeroSoul = 4,
        Tp_ChapterParam = 5,
        Tp_Aether = 6,
        Tp_FuncOpen = 7,
        Tp_Iron = 8,
        Tp_AcPoint = 9,
        Tp_GameExp = 10,
        Tp_BaoxiangKey = 11,
        Tp_EquipShopItem = 50,
        Tp_ForceStageDrop = 51,
        Tp_ExtraDropReplace = 52,
    };

    int type = 0;
    int paramA = 0;
    int paramB = 0;
    int paramC = 0;

    static ExtraDropInstance Create(int type, int paramA, int paramB, int paramC)
    {
        ExtraDropInstance drop;
        drop.type = type;
        drop.paramA = paramA;
        drop.paramB = paramB;
        drop.paramC = paramC;
        return drop;
    }

    // Types whose amount is paramA (coin, diamonds, aether, iron, action points, experience).
    static constexpr bool HasAmountA(int type)
    {
        return type == Tp_Coin || type == Tp_Diamond || type == Tp_Aether || type == Tp_Iron || type == Tp_AcPoint ||
            type == Tp_GameExp;
    }
    // Types whose amount is paramB, keyed by paramA (hero souls, chest keys).
    static constexpr bool HasAmountB(int type) { return type == Tp_HeroSoul || type == Tp_BaoxiangKey; }
    // What a grant of the type gives; 0 for types without an amount.
    static constexpr int AmountOf(int type, int paramA, int paramB)
    {
        return HasAmountA(type) ? paramA : (HasAmountB(type) ? paramB : 0);
    }
    int Amount() const { return AmountOf(type, paramA, paramB); }

    bool operator==(const ExtraDropInstance&) const = default;

    QV_JSON(ExtraDropInstance, type, paramA, paramB, paramC)
};

} // namespace Game
