#pragma once
// Receives the offer-wall SDK's callbacks for one placement and writes them into the
// placement's state; each callback leaves a debug-console line.

#include "platform/offer_wall/OfferWall.h"

class zvBaseAd;

class TJGenericPlacementDelegate : public platform::OfferWallPlacementListener {
public:
    explicit TJGenericPlacementDelegate(zvBaseAd* ad) : ad(ad) {}

    void requestDidSucceed(bool contentAvailable) override;
    void requestDidFail(const std::string& error) override;
    void contentIsReady() override;
    void contentDidAppear() override;
    void contentDidDisappear() override;

private:
    zvBaseAd* ad;  // the placement that owns this delegate
};
