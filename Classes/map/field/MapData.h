#pragma once
// The model of one loaded field map: its id, name id, size, option value, the cells (row-major,
// index x + y * width), the placed objects in drawing order and the events.

#include "engine/CCArray.h"
#include "engine/CCObject.h"

#include <string>

class MapChipData;
class MapEventData;

class MapData : public engine::CCObject {
public:
    MapData();
    ~MapData() override;

    virtual int getId() const { return m_id; }
    virtual void setId(int id) { m_id = id; }
    // The text id of the map's name: its decimal form is the map-name key of the text tables.
    virtual int getNameId() const { return m_nameId; }
    virtual void setNameId(int id) { m_nameId = id; }
    virtual int getWidth() const { return m_width; }
    virtual void setWidth(int width) { m_width = width; }
    virtual int getHeight() const { return m_height; }
    virtual void setHeight(int height) { m_height = height; }
    virtual int getOption() const { return m_option; }
    virtual void setOption(int option) { m_option = option; }
    virtual engine::CCArray* getChips() const { return m_chips; }
    virtual engine::CCArray* getObjects() const { return m_objects; }
    virtual engine::CCArray* getEvents() const { return m_events; }

    // The cell at (x, y); null outside the grid.
    MapChipData* getChip(int x, int y) const;
    void addEvent(MapEventData* event);
    // The event whose full name equals `name`; null when none.
    MapEventData* findEventByName(const std::string& name) const;

private:
    int m_id = -1;
    int m_nameId = 0;
    int m_width = -1;
    int m_height = 0;
    int m_option = -1;
    engine::CCArray* m_chips;
    engine::CCArray* m_objects;
    engine::CCArray* m_events;
};
