#include "Classes/net/zvTapjoyAd_IOS.h"

#include "platform/offer_wall/OfferWall.h"

zvTapjoyAd_IOS::zvTapjoyAd_IOS(int showPolicy, const std::string& placementName)
    : zvBaseAd(showPolicy, placementName)
    , delegate(this)
{
    placement = platform::OfferWall::shared().createPlacement(m_placementName, &delegate);
}

zvTapjoyAd_IOS::~zvTapjoyAd_IOS()
{
    if (placement != 0) platform::OfferWall::shared().releasePlacement(placement);
}

void zvTapjoyAd_IOS::requestContent()
{
    if (!m_available) return;
    platform::OfferWall& sdk = platform::OfferWall::shared();
    if (placement == 0) placement = sdk.createPlacement(m_placementName, &delegate);
    if (placement != 0) {
        // The SDK may answer at once: the callbacks set the state and the ready flag.
        setContentReady(false);
        sdk.requestContent(placement);
        updateAvailability();
        return;
    }
    setContentReady(false);
}

bool zvTapjoyAd_IOS::showContent()
{
    platform::OfferWall& sdk = platform::OfferWall::shared();
    if (!m_contentReady || placement == 0 || !sdk.isContentReady(placement)) return false;
    sdk.showContent(placement);
    setState(5);
    setContentReady(false);
    ++m_shownCount;
    updateAvailability();
    return true;
}
