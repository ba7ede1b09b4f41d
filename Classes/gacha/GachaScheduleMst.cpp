#include "Classes/gacha/GachaScheduleMst.h"

GachaScheduleMst* GachaScheduleMst::create(int id, bool active, const std::string& bannerName,
                                           const std::vector<std::string>& bannerImages)
{
    auto* schedule = new GachaScheduleMst();
    schedule->m_id = id;
    schedule->m_active = active;
    schedule->m_bannerName = bannerName;
    schedule->m_bannerImages = bannerImages;
    schedule->autorelease();
    return schedule;
}
