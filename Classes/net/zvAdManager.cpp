#include "Classes/net/zvAdManager.h"

#include "Classes/net/zvTapjoyAd_IOS.h"

zvAdManager* zvAdManager::shared()
{
    static zvAdManager* manager = new zvAdManager();
    return manager;
}

void zvAdManager::setupAds()
{
    m_placements.clear();
    m_placements[kHomePlacement] = std::make_unique<zvTapjoyAd_IOS>(1, "AdHomeScene");
}

void zvAdManager::requestContent(int number)
{
    if (zvBaseAd* ad = getPlacement(number)) ad->requestContent();
}

bool zvAdManager::showContent(int number)
{
    zvBaseAd* ad = getPlacement(number);
    return ad != nullptr && ad->showContent();
}

int zvAdManager::getState(int number) const
{
    const zvBaseAd* ad = getPlacement(number);
    return ad != nullptr ? ad->getState() : 0;
}

zvBaseAd* zvAdManager::getPlacement(int number) const
{
    auto it = m_placements.find(number);
    return it == m_placements.end() ? nullptr : it->second.get();
}
