#pragma once
// The equipment shop: offers priced in iron, rolled from the drop table of the highest account
// level reached, re-rolled a few times a day for free and then for diamonds. The free count
// resets lazily at the daily refresh.
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "framework/core/Singleton.h"
#include "progression/ExtraDropInstance.h"
#include "progression/ExtraDropParam.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Game {

class MgrEquipShop : public Utility::Singleton<MgrEquipShop> {
    QV_TYPE_NAME("Game.MgrEquipShop")

public:
    class EquipShopConfig {
    public:
        class GameLevelDrop {
        public:
            ExtraDropParam drop;
            int gameLevel = 0;
            QV_JSON(GameLevelDrop, drop, gameLevel)
        };

        int dailyFreeAmount = 0;
        int diamondRefresh = 0;
        std::optional<std::vector<GameLevelDrop>> gameLevelDrops;
        QV_JSON(EquipShopConfig, dailyFreeAmount, diamondRefresh, gameLevelDrops)
    };

    class DataEquipShop {
    public:
        class ShopItems {
        public:
            // Type 50: paramA the equipment template, paramB the quality, paramC the iron price.
            ExtraDropInstance item;
            bool selled = false;
            QV_JSON(ShopItems, item, selled)
        };

        int dailyRefreshTime = 0;
        int dailyFreeCount = 0;
        std::optional<std::vector<ShopItems>> shopItems;
        QV_JSON(DataEquipShop, dailyRefreshTime, dailyFreeCount, shopItems)
    };

    static constexpr const char* DataSaveTag = "data/equipshop";
    static constexpr const char* ConfigPath = "Config/EquipShop";

    // Rolls the first offers when none are saved.
    std::vector<DataEquipShop::ShopItems>* GetShopItems();
    // Takes no payment.
    void RefreshShopItems();
    void CostShopItem(DataEquipShop::ShopItems& sItem);
    int GetDailyFreeAmount();
    void CostDailyFreeAmount();
    int GetDiamondRefreshCost();
    int32_t GetNextRefreshTime();

private:
    friend class Utility::Singleton<MgrEquipShop>;
    MgrEquipShop() = default;

    const EquipShopConfig* _initConfig();
    DataEquipShop* _initData();
    bool _isNewDay(int32_t now) const;

    std::optional<EquipShopConfig> _config;
    bool _configTried = false;
    // Owned by the save store.
    DataEquipShop* _dataEquipShop = nullptr;
};

} // namespace Game
