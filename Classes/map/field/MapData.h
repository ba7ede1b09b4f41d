#pragma once
// The model of one loaded field map: its id, name id, size, option value, the cells (row-major,
// index x + y * width), the placed objects in drawing order and the events.
//
// The cells are held in one block owned by the map (a map has up to 262,144 of them, and one
// allocation each made entering a map many times slower): they are never retained apart, and
// pointers to them live as long as the map.

#include "engine/CCArray.h"
#include "engine/CCObject.h"

#include <memory>
#include <string>

class MapChipData;
class MapEventData;

// Limits on the size of a map.
constexpr int kMapMaxSide = 1024;
constexpr int kMapMaxCells = 262144;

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
    virtual int getHeight() const { return m_height; }
    // Sets the size and makes width x height fresh cells (cell indices set); a size outside 1 to
    // the limits of a map pack leaves the map without cells.
    void setSize(int width, int height);
    virtual int getOption() const { return m_option; }
    virtual void setOption(int option) { m_option = option; }
    int getChipCount() const { return m_chipCount; }
    // The cell at `index` (x + y * width); null outside the cells.
    MapChipData* getChipAt(int index) const;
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
    std::unique_ptr<MapChipData[]> m_chips;
    int m_chipCount = 0;
    engine::CCArray* m_objects;
    engine::CCArray* m_events;
};
