#pragma once
// The one gate through which every offer asks for a rewarded video. One request is pending at a
// time; a request that never answered is overridden by a new one after 10 s. A refused, failed
// or dismissed request runs only the caller's end action, an earned one its completion and then
// its end action.
#include "engine/TypeName.h"
#include "framework/core/Singleton.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Game {

class MgrAdvertisement : public Utility::Singleton<MgrAdvertisement> {
    QV_TYPE_NAME("Game.MgrAdvertisement")

public:
    using Action = std::function<void()>;

    static constexpr const char* Adv_Baoxiang_1 = "Box_1";
    static constexpr const char* Adv_Baoxiang_2 = "Box_2";
    static constexpr const char* Adv_Baoxiang_3 = "Box_3";
    static constexpr const char* Adv_AcPoint = "AcPoint_1";
    static constexpr const char* Adv_CJJYYJ = "Battle_CJJYYJ";
    static constexpr const char* Adv_CaiBao = "Battle_CB_1";
    static constexpr const char* Adv_CaoZuoTai = "Battle_CaoZuoTai";
    static constexpr const char* Adv_SkillSelect = "Battle_SkillSelect";
    static constexpr const char* Adv_GBL = "Battle_GBL";
    static constexpr const char* Adv_DailyReward_Diamond = "DailyReward_Diamond";
    static constexpr const char* Adv_DailyReward_Coin = "DailyReward_Coin";
    static constexpr const char* Adv_DailyReward_Equip = "DailyReward_Equip";
    static constexpr const char* Adv_DailyPack_Supply = "DailyPack_Supply";

    // Seconds after which an unanswered request no longer blocks a new one.
    static constexpr int32_t WaitLimitSeconds = 10;

    void DoAdv(const std::string& advId, Action completeFunc, Action endFunc);
    // The two battle offers a magic power waives.
    bool IsAdvCanSkip(const std::string& advId);

    bool isWaiting() const { return _waitAdvId.has_value(); }

    // The outcome of a shown video (a dismissed one reports a failure).
    void _onAdvResult(const std::string& advId, bool result);

private:
    friend class Utility::Singleton<MgrAdvertisement>;
    MgrAdvertisement() = default;

    static void _run(const Action& action);
    static void _countBattleVideo(const std::string& advId);

    std::optional<std::string> _waitAdvId;
    Action _waitCompleteFunc;
    Action _waitEndFunc;
    int32_t _waitLimitTime = 0;
};

} // namespace Game
