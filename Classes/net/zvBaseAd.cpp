#include "Classes/net/zvBaseAd.h"

zvBaseAd::zvBaseAd(int showPolicy, const std::string& placementName)
    : m_placementName(placementName)
    , m_showPolicy(showPolicy)
{
    updateAvailability();
}

void zvBaseAd::updateAvailability()
{
    if (m_showPolicy == 1)
        m_available = m_shownCount <= 0;
    else
        m_available = m_showPolicy == 2;
}
