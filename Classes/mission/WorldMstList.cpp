#include "Classes/mission/WorldMstList.h"

#include "Classes/data/MstFileTable.h"
#include "Classes/data/RowFileName.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/net/UserState.h"
#include "Classes/util/text/ConvertHelpers.h"

#include <cstring>

WorldMst* WorldMst::create()
{
    auto* record = new WorldMst();
    record->autorelease();
    return record;
}

WorldMst* WorldMst::create(int id, int kind)
{
    WorldMst* record = create();
    record->m_worldId = id;
    record->m_kind = kind;
    return record;
}

std::string WorldMst::getName() const
{
    return TextManager::shared()->getSubText("MST_DUNGEONS_NAME_" + std::to_string(m_worldId));
}

WorldMstList* WorldMstList::shared()
{
    static WorldMstList* list = new WorldMstList();
    return list;
}

ResponseData* WorldMstList::createResponse()
{
    return new WorldMstResponse();
}

void WorldMstList::add(WorldMst* world)
{
    if (world != nullptr) setObject(world, world->getWorldId());
}

void WorldMstList::installWorldTypeLookup()
{
    UserState::setWorldTypeLookup([](int worldId, int& type) {
        WorldMst* world = WorldMstList::shared()->get(worldId);
        if (world == nullptr) return false;
        type = world->getKind();
        return true;
    });
}

void WorldMstList::registerTable()
{
    MstFileTable::registerTable("F_WORLD_MST", [] { return static_cast<MstDataLoader*>(WorldMstList::shared()); });
}

WorldMstResponse::~WorldMstResponse()
{
    if (m_record != nullptr) m_record->release();
}

void WorldMstResponse::onParseBegin(const picojson::value& value)
{
    (void)value;
    if (option == 0) WorldMstList::shared()->clear();
}

bool WorldMstResponse::readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last)
{
    (void)recordIndex;
    if (fieldIndex == 0 || m_record == nullptr) {
        if (m_record != nullptr) m_record->release();
        m_record = WorldMst::create();
        m_record->retain();
    }
    if (std::strcmp(key, "9Pb24aSy") == 0) m_record->setWorldId(StrToInt(value));
    else if (std::strcmp(key, "dw2nvP3r") == 0) m_record->setKind(StrToInt(value));
    else if (std::strcmp(key, "juA0Z4m7") == 0) m_record->setSwitchList(value);
    else if (std::strcmp(key, "7DTnc2Lt") == 0) m_record->imagePath = value;
    else if (std::strcmp(key, "G4L0YIB2") == 0) m_record->setName(value);
    if (last) {
        // Checked once the row's id is known, for the log line.
        m_record->imagePath =
            acceptRowFileList(m_record->imagePath, "world " + std::to_string(m_record->getWorldId()) + " map image");
        WorldMstList::shared()->add(m_record);
        m_record->release();
        m_record = nullptr;
    }
    return true;
}

bool isWorldKind1(int worldId)
{
    WorldMst* world = WorldMstList::shared()->get(worldId);
    return world == nullptr || world->getKind() == 1;
}
