#include "Classes/map/field/MapEventData.h"

#include "Classes/map/MapManager.h"
#include "Classes/map/field/MapEventPage.h"
#include "Classes/net/ByteArray.h"

MapEventData::MapEventData() : m_pages(engine::CCArray::create())
{
    m_pages->retain();
}

MapEventData* MapEventData::create()
{
    MapEventData* event = new MapEventData();
    event->autorelease();
    return event;
}

MapEventData::~MapEventData()
{
    CC_SAFE_RELEASE(m_pages);
}

bool MapEventData::readRecord(ByteArray* reader, const std::string& fileNamePrefix, int version)
{
    m_prefix = fileNamePrefix;
    m_version = version;
    const int id = version < 1024 ? reader->readShort() : reader->readInt();
    m_name = fileNamePrefix + std::to_string(id);
    m_type = reader->readByte();
    m_x = reader->readInt();
    m_y = reader->readInt();
    m_width = reader->readShort();
    m_height = reader->readShort();
    m_hitX = reader->readShort();
    m_hitY = reader->readShort();
    m_hitWidth = reader->readShort();
    m_hitHeight = reader->readShort();
    m_scale = reader->readShort();
    if (version >= 1046) {
        m_saveAtStart = static_cast<signed char>(reader->readByte());
        m_saveAtEnd = static_cast<signed char>(reader->readByte());
    }
    m_activePage = nullptr;
    m_pages->removeAllObjects();
    const int pages = reader->readByte();
    if (reader->hasFailed() || pages * MapEventPage::kMinRecordSize > reader->remaining()) {
        reader->fail();
        return false;
    }
    for (int i = 0; i < pages; ++i) {
        MapEventPage* page = MapEventPage::read(reader, this);
        if (!page) return false;
        m_pages->addObject(page);
    }
    setKind(MAP_OBJ_EVENT);
    m_pagesEnabled = true;
    selectPage();
    return true;
}

void MapEventData::selectPage()
{
    if (m_pagesBlocked) m_pagesEnabled = false;
    MapEventPage* candidate = nullptr;
    if (m_pagesEnabled) {
        for (unsigned i = 0; i < m_pages->count(); ++i) {
            auto* page = static_cast<MapEventPage*>(m_pages->objectAtIndex(i));
            if (page->conditionsHold()) candidate = page;
        }
    }
    if (!candidate) {
        m_activePage = nullptr;
        m_pagesEnabled = false;
        return;
    }
    m_pagesEnabled = true;
    if (candidate == m_activePage) return;
    m_activePage = candidate;
    setHitRectFlag(candidate->getOwnHitRectFlag());
    setHitRect(candidate->getOwnHitRectFlag()
                   ? engine::CCRect(float(m_hitX), float(m_hitY), float(m_hitWidth), float(m_hitHeight))
                   : engine::CCRect(0, 0, float(m_width), float(m_height)));
    setGraphicFlag(candidate->getGraphicKind() > 0);
    setPosition(engine::CCPoint(float(m_x), float(m_y)));
    setSize(engine::CCSize(float(m_width), float(m_height)));
    setDirection(directionFromFileCode(candidate->getDirectionCode()));
    setImageIndex(MapManager::shared()->findImageIndex(candidate->getImageId()));
    setSourceX(candidate->getSourceX());
    setSourceY(candidate->getSourceY());
    setAnimationMode(candidate->getAnimationMode());
    setFrameCount(candidate->getFrameCount());
    setFrameInterval(candidate->getFrameInterval());
    setMapLayer(candidate->getMapLayer());
    setFlipFlag(candidate->getFlipFlag());
    m_facesLeader = candidate->getFacesLeaderFlag();
    setScale(float(m_scale) / 100.0f);
    m_pageFlag = candidate->getPageFlag();
    setVisibleFlag(candidate->getVisibleFlag());
}
