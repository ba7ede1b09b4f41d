#include "Classes/home/BannerMstList.h"

BannerMst* BannerMst::create(int bannerId, int kind, int sortKey, const std::string& imagePath)
{
    auto* record = new BannerMst();
    record->m_bannerId = bannerId;
    record->m_kind = kind;
    record->m_sortKey = sortKey;
    record->m_imagePath = imagePath;
    record->autorelease();
    return record;
}

BannerMstList* BannerMstList::shared()
{
    static BannerMstList list;
    return &list;
}

BannerMstList::~BannerMstList()
{
    clear();
}

void BannerMstList::add(BannerMst* record)
{
    if (!record)
        return;
    record->retain();
    for (BannerMst*& held : m_records) {
        if (held->getBannerId() == record->getBannerId()) {
            held->release();
            held = record;
            return;
        }
    }
    m_records.push_back(record);
}

void BannerMstList::clear()
{
    for (BannerMst* record : m_records)
        record->release();
    m_records.clear();
}

BannerMst* BannerMstList::getRecordAt(unsigned int index) const
{
    return index < m_records.size() ? m_records[index] : nullptr;
}
