#include "Classes/map/field/MapData.h"

#include "Classes/map/field/MapChipData.h"
#include "Classes/map/field/MapEventData.h"

MapData::MapData()
    : m_chips(engine::CCArray::create()), m_objects(engine::CCArray::create()), m_events(engine::CCArray::create())
{
    m_chips->retain();
    m_objects->retain();
    m_events->retain();
}

MapData::~MapData()
{
    m_chips->release();
    m_objects->release();
    m_events->release();
}

MapChipData* MapData::getChip(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return nullptr;
    const unsigned index = static_cast<unsigned>(x + y * m_width);
    return index < m_chips->count() ? static_cast<MapChipData*>(m_chips->objectAtIndex(index)) : nullptr;
}

void MapData::addEvent(MapEventData* event)
{
    if (event) m_events->addObject(event);
}

MapEventData* MapData::findEventByName(const std::string& name) const
{
    for (unsigned i = 0; i < m_events->count(); ++i) {
        auto* event = static_cast<MapEventData*>(m_events->objectAtIndex(i));
        if (event->getEventName() == name) return event;
    }
    return nullptr;
}
