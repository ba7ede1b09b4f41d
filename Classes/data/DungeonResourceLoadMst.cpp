#include "Classes/data/DungeonResourceLoadMst.h"

#include "Classes/net/JsonGroup.h"
#include "Classes/net/JsonNode.h"
#include "Classes/util/text/ConvertHelpers.h"

#include <cstring>

DungeonResourceLoadMst* DungeonResourceLoadMst::create()
{
    auto* record = new DungeonResourceLoadMst();
    record->autorelease();
    return record;
}

DungeonResourceLoadMstList* DungeonResourceLoadMstList::shared()
{
    static DungeonResourceLoadMstList* list = [] {
        auto* made = new DungeonResourceLoadMstList();
        made->init();
        return made;
    }();
    return list;
}

DungeonResourceLoadMstResponse::~DungeonResourceLoadMstResponse()
{
    if (m_record) m_record->release();
}

bool DungeonResourceLoadMstResponse::readParam(int, int fieldIndex, const char* key, const char* value, bool last)
{
    if (fieldIndex == 0 || m_record == nullptr) {
        if (m_record) m_record->release();
        m_record = DungeonResourceLoadMst::create();
        m_record->retain();
    }
    if (std::strcmp(key, "6uIYE15X") == 0) m_record->setDungeonId(StrToInt(value));
    else if (std::strcmp(key, "0G7J2vfD") == 0) m_record->setSecond(StrToInt(value));
    else if (std::strcmp(key, "dX0SkK3j") == 0) m_record->setType(StrToInt(value));
    else if (std::strcmp(key, "pJ56sAEo") == 0) m_record->setFileName(value);
    if (last) {
        DungeonResourceLoadMstList::shared()->addObject(m_record);
        m_record->release();
        m_record = nullptr;
    }
    return true;
}

void DungeonResourceLoadMstListRequest::appendOwnGroup(engine::CCArray* groups) const
{
    auto* group = new JsonGroup("1zTjkp5B");
    JsonNode* node = group->newNode();
    node->setInt("6uIYE15X", m_dungeonId);
    node->setInt("89EvGKHx", m_second);
    groups->addObject(group);
    group->release();
}
