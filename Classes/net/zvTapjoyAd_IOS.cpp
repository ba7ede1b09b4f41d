#include "Classes/net/zvTapjoyAd_IOS.h"

#include "platform/offer_wall/OfferWall.h"

zvTapjoyAd_IOS::zvTapjoyAd_IOS(int showPolicy, const std::string& placementName)
    : zvBaseAd(showPolicy, placementName)
{
}

void zvTapjoyAd_IOS::requestContent()
{
    if (!m_available) return;
    platform::OfferWall& sdk = platform::OfferWall::shared();
    const bool ready = sdk.isOfferAvailable();
    updateAvailability();
    // The SDK's callbacks: the request succeeded and, when it has offers, content is ready.
    setState(ready ? 4 : 2);
    setContentReady(ready);
}

bool zvTapjoyAd_IOS::showContent()
{
    if (!m_contentReady || !platform::OfferWall::shared().show(m_placementName)) return false;
    setState(5);
    setContentReady(false);
    ++m_shownCount;
    updateAvailability();
    return true;
}
