#include "Classes/app/RateAppManager.h"

#include "Classes/app/RateAppScene.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/UserInfo.h"
#include "Classes/net/requests/RateAppRewardRequest.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "platform/device_identity/DeviceIdentity.h"
#include "platform/store_review/StoreReview.h"
#include "platform/url_opener/UrlOpener.h"

#include <cstdlib>

namespace {

std::string& rateAppStoreHost()
{
    static std::string host = [] {
        const char* value = std::getenv("CLIENT_STORE_HOST");
        return std::string(value ? value : "");
    }();
    return host;
}

}  // namespace

RateAppManager* RateAppManager::shared()
{
    static RateAppManager* manager = new RateAppManager();
    return manager;
}

std::string RateAppManager::getStoreHost()
{
    return rateAppStoreHost();
}

void RateAppManager::setStoreHost(const std::string& host)
{
    rateAppStoreHost() = host;
}

void RateAppManager::resetPrompt()
{
    promptSuppressed = false;
    saveUserDefault(UserInfo::shared()->getRateAppCountKey(), "0");
}

int RateAppManager::getPromptCount() const
{
    const std::string text = loadUserDefault(UserInfo::shared()->getRateAppCountKey()).value_or("0");
    return std::atoi(text.c_str());
}

void RateAppManager::countFinishedMission()
{
    if (UserInfo::shared()->getRateAppRewarded()) return;
    const int count = getPromptCount();
    if (count >= kPromptCount) return;
    saveUserDefault(UserInfo::shared()->getRateAppCountKey(), std::to_string(count + 1));
}

std::string RateAppManager::buildReviewAddress() const
{
    const std::string& host = rateAppStoreHost();
    std::string storeId;
    KeyTable::handToSdk("store_app_id", [&](const char* value) { storeId = value; });
    if (host.empty() || storeId.empty()) return std::string();
    const int major = std::atoi(platform::DeviceIdentity::shared().systemVersion().c_str());
    if (major >= 7) return "itms-apps://" + host + "/app/id" + storeId;
    return "https://" + host + "/WebObjects/MZStore.woa/wa/viewContentsUserReviews?type=Purple+Software&id=" +
           storeId;
}

bool RateAppManager::canOpenReviewPage() const
{
    const std::string address = buildReviewAddress();
    return !address.empty() && platform::UrlOpener::shared().canOpen(address);
}

void RateAppManager::openReviewPage()
{
    const std::string address = buildReviewAddress();
    reviewPending = false;
    if (!address.empty() && platform::UrlOpener::shared().canOpen(address)) platform::UrlOpener::shared().open(address);
}

RateAppManager::PromptStep RateAppManager::choosePromptStep() const
{
    if (UserInfo::shared()->getRateAppRewarded())
        return kPromptNone;
    const int count = getPromptCount();
    if (getSystemVersion() >= kSystemPromptVersion)
        return count > kPromptCount - 1 ? kPromptSystemReview : kPromptNone;
    if (count >= kPromptCount && !promptSuppressed)
        return kPromptScreen;
    return reviewPending ? kPromptReviewPage : kPromptNone;
}

RateAppManager::PromptStep RateAppManager::runPromptStep(GameScene* home)
{
    const PromptStep step = choosePromptStep();
    switch (step) {
    case kPromptSystemReview:
        ::platform::StoreReview::shared().requestReview();
        if (home) {
            home->setConnectWaiting();
            home->sendRequest(new RateAppRewardRequest());
        }
        break;
    case kPromptScreen:
        if (home)
            home->pushScene(new RateAppScene(), true);
        break;
    case kPromptReviewPage:
        openReviewPage();
        break;
    case kPromptNone:
        break;
    }
    return step;
}
