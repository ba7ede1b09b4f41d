#include "Classes/mission/DungeonBonusMstList.h"

#include "Classes/data/mst/ReductionExtMstList.h"
#include "Classes/event/EventSetMstList.h"
#include "Classes/mission/DungeonMstList.h"
#include "Classes/net/ResponseTagTable.h"
#include "Classes/net/ServerTimeInfo.h"
#include "Classes/util/text/ConvertHelpers.h"

#include <cstring>

DungeonBonusMst* DungeonBonusMst::create()
{
    auto* record = new DungeonBonusMst();
    record->autorelease();
    return record;
}

bool DungeonBonusMst::isActive() const
{
    const std::int64_t now = getServerTime();
    return m_startTime <= now && now <= m_endTime;
}

std::int64_t DungeonBonusMst::getRemainingSeconds() const
{
    return static_cast<std::int64_t>(m_endTime) - getServerTime();
}

DungeonBonusMstList* DungeonBonusMstList::shared()
{
    static DungeonBonusMstList* list = new DungeonBonusMstList();
    return list;
}

DungeonBonusMst* DungeonBonusMstList::getActiveBonus(int dungeonId) const
{
    DungeonBonusMst* bonus = getBonus(dungeonId);
    return bonus != nullptr && bonus->isActive() ? bonus : nullptr;
}

DungeonBonusMstResponse::~DungeonBonusMstResponse()
{
    if (m_record != nullptr) m_record->release();
}

void DungeonBonusMstResponse::onParseBegin(const picojson::value& value)
{
    (void)value;
    DungeonBonusMstList::shared()->removeAllObjects();
}

bool DungeonBonusMstResponse::readParam(int recordIndex, int fieldIndex, const char* key, const char* value,
                                        bool last)
{
    (void)recordIndex;
    if (fieldIndex == 0 || m_record == nullptr) {
        if (m_record != nullptr) m_record->release();
        m_record = DungeonBonusMst::create();
        m_record->retain();
    }
    const int number = StrToInt(value);
    if (std::strcmp(key, "T4uD8Lvk") == 0) m_record->setId(number);
    else if (std::strcmp(key, "U9iHsau3") == 0) m_record->setDungeonId(number);
    else if (std::strcmp(key, "f5De4ZpL") == 0) m_record->setStartTime(number);
    else if (std::strcmp(key, "qpUQ7cE8") == 0) m_record->setEndTime(number);
    else if (std::strcmp(key, "72aQA9wx") == 0) m_record->setKind(number);
    else if (std::strcmp(key, "Wn03VJXT") == 0) m_record->setRate(number);
    if (last) {
        DungeonBonusMstList::shared()->setObject(m_record, m_record->getKey());
        m_record->release();
        m_record = nullptr;
    }
    return true;
}

void DungeonBonusMstResponse::registerTag()
{
    ResponseTagTable::registerFactory("DungeonBonusMstResponse", [](const ResponseTagRow&, bool) {
        return static_cast<ResponseData*>(new DungeonBonusMstResponse());
    });
}

bool isDungeonReductionTarget(const DungeonMst* dungeon, const EventSetMst* event)
{
    if (dungeon == nullptr || event == nullptr || !event->isRunning()) return false;
    return ReductionExtMstList::shared()->isReductionApplied(event->getParamText(), dungeon->getWorldId(),
                                                             dungeon->getLandId(), dungeon->getAreaId(),
                                                             dungeon->getDungeonId(), -1);
}
