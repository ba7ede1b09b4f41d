#pragma once
// The placement of the offer-wall SDK (platform/offer_wall): content is requested from the
// SDK and shown through it.

#include "Classes/net/zvBaseAd.h"

class zvTapjoyAd_IOS : public zvBaseAd {
public:
    zvTapjoyAd_IOS(int showPolicy, const std::string& placementName);

    // Asks the SDK for content while the placement is available.
    void requestContent() override;
    // Shows ready content once; false when none is ready or the SDK refuses.
    bool showContent() override;
};
