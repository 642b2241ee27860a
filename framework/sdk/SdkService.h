#pragma once
// The one door to the publisher edition's outside services. It holds the SDK chosen at
// framework start-up; the SDK is started once, with the user id, after the login.
#include "engine/TypeName.h"
#include "framework/sdk/ISdk.h"
#include "framework/core/IService.h"

#include <memory>
#include <string>

namespace QV {

class SdkService final : public IService, public IPauseableService {
    QV_TYPE_NAME("QV.SdkService")

public:
    // The SDK kinds also name the editions.
    enum class SdkType { Editor = 0, InternationalSdk = 1, VarnothSdk = 2, PindleSdk = 3, CorvasseSdk = 4 };

    void Init() override;
    void Close() override;
    void Pause(bool isPause) override;

    // The first call starts the SDK; later calls do nothing.
    void SetUserId(const std::string& userId);
    // The selected kind's name, "UnknownSdk" outside the enumeration.
    std::string GetSdkName() const;
    static std::string SdkTypeName(SdkType type);

    bool ShowRewardVideo(const std::string& placementName, ISdk::RewardVideoListener resultListener);
    void RegisterPurchaseCallback(ISdk::PurchaseCallback callback);
    void PurchaseProduct(const std::string& productId);
    void LogEvent(const std::string& eventType, const Engine::Json& parameters = Engine::Json());
    void LogCompletedTutorialEvent(const std::string& tutorName, bool success);
    void LogUnlockedAchievementEvent(const std::string& achievementName);
    void LogInitiatedCheckoutEvent(const std::string& itemId, const std::string& itemType, const std::string& currency,
        double totalPrice, int numItems, bool paymentInfoAvailable);
    void LogPurchaseCancelledEvent(
        const std::string& itemId, const std::string& itemType, const std::string& description, int numItems);
    void LogPurchasedEvent(
        const std::string& itemId, const std::string& itemType, const std::string& currency, double totalPrice, int numItems);
    void LogShowRewardVideoEvent(const std::string& placementName);
    void LogRewardVideoSuccessEvent(const std::string& placementName);
    void LogRewardVideoFailedEvent(const std::string& placementName, const std::string& errorInfo, int errorCode);

    ISdk* sdk() const { return _sdk.get(); }
    SdkType sdkType() const { return _sdkType; }
    bool hasInit() const { return _hasInit; }

private:
    std::unique_ptr<ISdk> _sdk;
    SdkType _sdkType = SdkType::Editor;
    bool _hasInit = false;
};

} // namespace QV
