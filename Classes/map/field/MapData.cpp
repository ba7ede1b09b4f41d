#include "Classes/map/field/MapData.h"

#include "Classes/map/field/MapChipData.h"
#include "Classes/map/field/MapEventData.h"

MapData::MapData() : m_objects(engine::CCArray::create()), m_events(engine::CCArray::create())
{
    m_objects->retain();
    m_events->retain();
}

MapData::~MapData()
{
    m_objects->release();
    m_events->release();
}

void MapData::setSize(int width, int height)
{
    m_chips.reset();
    m_chipCount = 0;
    m_width = width;
    m_height = height;
    if (width < 1 || height < 1 || width > kMapMaxSide || height > kMapMaxSide ||
        width * height > kMapMaxCells)
        return;
    m_chipCount = width * height;
    m_chips.reset(new MapChipData[static_cast<size_t>(m_chipCount)]);
    for (int i = 0; i < m_chipCount; ++i) m_chips[static_cast<size_t>(i)].setCellIndex(i);
}

MapChipData* MapData::getChipAt(int index) const
{
    return index >= 0 && index < m_chipCount ? &m_chips[static_cast<size_t>(index)] : nullptr;
}

MapChipData* MapData::getChip(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return nullptr;
    return getChipAt(x + y * m_width);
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
