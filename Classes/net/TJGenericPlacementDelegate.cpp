#include "Classes/net/TJGenericPlacementDelegate.h"

#include "Classes/net/zvBaseAd.h"
#include "Classes/util/LogSink.h"

void TJGenericPlacementDelegate::requestDidSucceed(bool contentAvailable)
{
    LogSink::write(std::string("Tapjoy request did succeed, contentIsAvailable:") + (contentAvailable ? "1" : "0"));
    ad->setState(2);
    ad->setContentReady(true);
}

void TJGenericPlacementDelegate::requestDidFail(const std::string& error)
{
    LogSink::write("Tapjoy request failed with error: " + error);
    ad->setState(3);
}

void TJGenericPlacementDelegate::contentIsReady()
{
    LogSink::write("Tapjoy placement content is ready to display");
    ad->setState(4);
}

void TJGenericPlacementDelegate::contentDidAppear()
{
    LogSink::write("Tapjoy Content did appear for " + ad->getPlacementName() + " placement");
}

void TJGenericPlacementDelegate::contentDidDisappear()
{
    LogSink::write("Tapjoy Content did disappear for " + ad->getPlacementName() + " placement");
    ad->setState(6);
    ad->setContentReady(false);
}
