#pragma once
// An event of a field map (a MapObject of kind 5): identity, rectangle, scale and its pages.
// Read from the event record of a map pack or an event pack; the record is walked whole, its
// pages' scripts included. What an event's trigger and script do is the event runner's.

#include "Classes/map/field/MapObjCommon.h"

#include "engine/CCArray.h"

#include <string>

class ByteArray;
class MapEventPage;

// Event types with behaviour of their own.
enum MapEventType { EVENT_NPC = 1, EVENT_HARVEST = 14, EVENT_CREST = 25, EVENT_EFFECT = 31 };

class MapEventData : public MapObject {
public:
    static MapEventData* create();
    ~MapEventData() override;

    // Reads one event record: the id (a short before version 1024, an int from 1024; the name
    // is the prefix followed by the decimal id), type, rectangle, hit rectangle, scale, from
    // version 1046 the two save bytes, then the pages. Then kind 5, pages enabled, and the
    // page is chosen. False, with the reader failed, on a short or lying record.
    bool readRecord(ByteArray* reader, const std::string& fileNamePrefix, int version);
    // The fewest bytes an event record takes (short id, no save bytes, no page).
    static constexpr int kMinRecordSize = 2 + 1 + 4 + 4 + 2 * 7 + 1;

    // Makes the last page whose conditions hold the active page and applies its look.
    void selectPage();

    virtual const std::string& getEventName() const { return m_name; }
    virtual void setEventName(const std::string& name) { m_name = name; }
    virtual int getEventType() const { return m_type; }
    virtual void setEventType(int type) { m_type = type; }
    virtual bool getFacesLeaderFlag() const { return m_facesLeader; }
    virtual void setFacesLeaderFlag(bool flag) { m_facesLeader = flag; }
    virtual int getX() const { return m_x; }
    virtual void setX(int x) { m_x = x; }
    virtual int getY() const { return m_y; }
    virtual void setY(int y) { m_y = y; }
    virtual int getWidth() const { return m_width; }
    virtual void setWidth(int width) { m_width = width; }
    virtual int getHeight() const { return m_height; }
    virtual void setHeight(int height) { m_height = height; }
    virtual int getHitX() const { return m_hitX; }
    virtual void setHitX(int x) { m_hitX = x; }
    virtual int getHitY() const { return m_hitY; }
    virtual void setHitY(int y) { m_hitY = y; }
    virtual int getHitWidth() const { return m_hitWidth; }
    virtual void setHitWidth(int width) { m_hitWidth = width; }
    virtual int getHitHeight() const { return m_hitHeight; }
    virtual void setHitHeight(int height) { m_hitHeight = height; }
    virtual int getEventScale() const { return m_scale; }
    virtual void setEventScale(int scale) { m_scale = scale; }
    virtual bool getPagesEnabled() const { return m_pagesEnabled; }
    virtual void setPagesEnabled(bool flag) { m_pagesEnabled = flag; }
    virtual bool getPagesBlocked() const { return m_pagesBlocked; }
    virtual void setPagesBlocked(bool flag) { m_pagesBlocked = flag; }
    virtual bool getPageFlag() const { return m_pageFlag; }
    virtual void setPageFlag(bool flag) { m_pageFlag = flag; }
    virtual const std::string& getFileNamePrefix() const { return m_prefix; }
    virtual void setFileNamePrefix(const std::string& prefix) { m_prefix = prefix; }
    virtual int getFileVersion() const { return m_version; }
    virtual void setFileVersion(int version) { m_version = version; }
    virtual int getSaveAtStart() const { return m_saveAtStart; }
    virtual int getSaveAtEnd() const { return m_saveAtEnd; }

    MapEventPage* getActivePage() const { return m_activePage; }
    // MapEventPage entries, in file order.
    engine::CCArray* getPages() const { return m_pages; }

private:
    MapEventData();

    std::string m_name;
    int m_type = 0;
    bool m_facesLeader = false;
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
    int m_hitX = 0;
    int m_hitY = 0;
    int m_hitWidth = 0;
    int m_hitHeight = 0;
    int m_scale = 0;
    bool m_pagesEnabled = false;
    bool m_pagesBlocked = false;
    bool m_pageFlag = true;
    std::string m_prefix;
    int m_version = 0;
    signed char m_saveAtStart = 1;
    signed char m_saveAtEnd = 1;
    MapEventPage* m_activePage = nullptr;  // one of m_pages, not retained apart
    engine::CCArray* m_pages = nullptr;
};
