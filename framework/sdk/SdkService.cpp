/*
 * Forwards the game's purchase, advert and logging calls to the one SDK object it owns. Init
 * creates that object, and SetUserId later starts it with the user's id, once. Until Init has run
 * there is no object, and the forwarding methods do nothing, so callers need no check of their
 * own. They test only that the object exists, not that it was started; a call made between Init
 * and SetUserId is therefore passed on as well.
 */
#include "framework/sdk/SdkService.h"

#include "framework/sdk/InternationalSdk.h"

namespace QV {

void SdkService::Init()
{
    // The outside services are not touched before SetUserId.
    _sdk = std::make_unique<InternationalSdk>();
    // Set by hand beside the object: GetSdkName reads only this value, so the two must be changed
    // together.
    _sdkType = SdkType::InternationalSdk;
}

void SdkService::Close()
{
    // The object is told to close but is not released, so sdk() stays non-null afterwards.
    if (_sdk) {
        _sdk->Close();
    }
}

void SdkService::Pause(bool isPause)
{
    if (_sdk) {
        _sdk->Pause(isPause);
    }
}

void SdkService::SetUserId(const std::string& userId)
{
    // A call before Init leaves _hasInit false, so a later call can still start the SDK.
    if (_hasInit || !_sdk) {
        return;
    }
    _sdk->Init(userId);
    _hasInit = true;
}

std::string SdkService::SdkTypeName(SdkType type)
{
    switch (type) {
    case SdkType::Editor:
        return "Editor";
    case SdkType::InternationalSdk:
        return "InternationalSdk";
    case SdkType::VarnothSdk:
        return "VarnothSdk";
    case SdkType::PindleSdk:
        return "PindleSdk";
    case SdkType::CorvasseSdk:
        return "CorvasseSdk";
    }
    // Reached for a value outside the enumeration, such as one cast from the integer 9. The switch
    // has no default, which lets compilers warn when a new kind lacks a case.
    return "UnknownSdk";
}

std::string SdkService::GetSdkName() const { return SdkTypeName(_sdkType); }

bool SdkService::ShowRewardVideo(const std::string& placementName, ISdk::RewardVideoListener resultListener)
{
    // Without an SDK the answer is false and the listener is dropped without being called, so a
    // caller must not wait for it.
    return _sdk ? _sdk->ShowRewardVideo(placementName, std::move(resultListener)) : false;
}

void SdkService::RegisterPurchaseCallback(ISdk::PurchaseCallback callback)
{
    // A callback given before Init is not remembered; register it after Init.
    if (_sdk) {
        _sdk->RegisterPurchaseCallback(std::move(callback));
    }
}

void SdkService::PurchaseProduct(const std::string& productId)
{
    if (_sdk) {
        _sdk->PurchaseProduct(productId);
    }
}

void SdkService::LogEvent(const std::string& eventType, const Engine::Json& parameters)
{
    if (_sdk) {
        _sdk->LogEvent(eventType, parameters);
    }
}

void SdkService::LogCompletedTutorialEvent(const std::string& tutorName, bool success)
{
    if (_sdk) {
        _sdk->LogCompletedTutorialEvent(tutorName, success);
    }
}

void SdkService::LogUnlockedAchievementEvent(const std::string& achievementName)
{
    if (_sdk) {
        _sdk->LogUnlockedAchievementEvent(achievementName);
    }
}

void SdkService::LogInitiatedCheckoutEvent(const std::string& itemId, const std::string& itemType,
    const std::string& currency, double totalPrice, int numItems, bool paymentInfoAvailable)
{
    if (_sdk) {
        _sdk->LogInitiatedCheckoutEvent(itemId, itemType, currency, totalPrice, numItems, paymentInfoAvailable);
    }
}

void SdkService::LogPurchaseCancelledEvent(
    const std::string& itemId, const std::string& itemType, const std::string& description, int numItems)
{
    if (_sdk) {
        _sdk->LogPurchaseCancelledEvent(itemId, itemType, description, numItems);
    }
}

void SdkService::LogPurchasedEvent(
    const std::string& itemId, const std::string& itemType, const std::string& currency, double totalPrice, int numItems)
{
    if (_sdk) {
        _sdk->LogPurchasedEvent(itemId, itemType, currency, totalPrice, numItems);
    }
}

void SdkService::LogShowRewardVideoEvent(const std::string& placementName)
{
    if (_sdk) {
        _sdk->LogShowRewardVideoEvent(placementName);
    }
}

void SdkService::LogRewardVideoSuccessEvent(const std::string& placementName)
{
    if (_sdk) {
        _sdk->LogRewardVideoSuccessEvent(placementName);
    }
}

void SdkService::LogRewardVideoFailedEvent(
    const std::string& placementName, const std::string& errorInfo, int errorCode)
{
    if (_sdk) {
        _sdk->LogRewardVideoFailedEvent(placementName, errorInfo, errorCode);
    }
}

} // namespace QV
