#pragma once
// The placement of the offer-wall SDK (platform/offer_wall): the SDK placement is made for the
// placement name with a delegate that writes the SDK's callbacks into this placement.

#include "Classes/net/TJGenericPlacementDelegate.h"
#include "Classes/net/zvBaseAd.h"

class zvTapjoyAd_IOS : public zvBaseAd {
public:
    zvTapjoyAd_IOS(int showPolicy, const std::string& placementName);
    ~zvTapjoyAd_IOS() override;

    // While available: makes the SDK placement again when it is missing, asks for content
    // and marks the content as not ready until the SDK says so.
    void requestContent() override;
    // Shows ready content once; false when nothing is ready.
    bool showContent() override;

    // The SDK's placement handle, 0 when the SDK could not make one.
    int getPlacementHandle() const { return placement; }

private:
    TJGenericPlacementDelegate delegate;
    int placement = 0;
};
