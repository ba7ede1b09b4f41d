#pragma once
// The areas of the lands, read from the master file "F_AREA_MST" through their row reader and
// kept in file order. Records are filled by the row reader or directly by tests. Main thread
// only, except that the row reader fills the table while a file is parsed.
//
// Switch lists, positions and touch rectangles have the forms the land record describes.

#include "Classes/data/GenericArray.h"
#include "Classes/data/MstDataArray.h"
#include "Classes/data/ParsableMstDataLoader.h"
#include "Classes/data/mst/MstRowResponse.h"
#include "engine/CCObject.h"

#include <optional>
#include <string>
#include <vector>

class AreaMst : public engine::CCObject {
public:
    AreaMst() = default;
    // Autoreleased, with the ids given.
    static AreaMst* create(int areaId, int landId, int worldId);

    virtual int getWorldId() const { return m_worldId; }
    virtual void setWorldId(int id) { m_worldId = id; }
    virtual int getLandId() const { return m_landId; }
    virtual void setLandId(int id) { m_landId = id; }
    virtual int getAreaId() const { return m_areaId; }
    virtual void setAreaId(int id) { m_areaId = id; }
    // The localised sub-text "MST_AREA_NAME_" + id; the row's own name is dropped.
    virtual std::string getName() const;
    virtual void setName(const std::string& name) { (void)name; }
    // The area's place in lists of areas (compareAreaDisplayOrder).
    virtual int getDisplayOrder() const { return m_displayOrder; }
    virtual void setDisplayOrder(int value) { m_displayOrder = value; }
    virtual int getIconId() const { return m_iconId; }
    virtual void setIconId(int id) { m_iconId = id; }
    // A text kept with the record; the screens do not read it.
    virtual std::string getExtraText() const { return m_extraText; }
    virtual void setExtraText(const std::string& text) { m_extraText = text; }
    // Where the area's plate stands on the land map.
    virtual std::string getPlatePosition() const { return m_platePosition; }
    virtual void setPlatePosition(const std::string& position) { m_platePosition = position; }
    // Where the next-quest mark plays on the land map.
    virtual std::string getNextMarkPosition() const { return m_nextMarkPosition; }
    virtual void setNextMarkPosition(const std::string& position) { m_nextMarkPosition = position; }
    // Tap rectangles on the land map: "x:y:width:height" pieces separated by ",".
    virtual std::string getTouchRects() const { return m_touchRects; }
    virtual void setTouchRects(const std::string& rects) { m_touchRects = rects; }
    // The area is shown on the land map and can be entered only while this list is on.
    virtual std::string getOpenSwitches() const { return m_openSwitches; }
    virtual void setOpenSwitches(const std::string& list) { m_openSwitches = list; }
    // A second text kept with the record.
    virtual std::string getExtraText2() const { return m_extraText2; }
    virtual void setExtraText2(const std::string& text) { m_extraText2 = text; }
    // A number kept with the record.
    virtual int getExtraNumber() const { return m_extraNumber; }
    virtual void setExtraNumber(int value) { m_extraNumber = value; }
    // The area map's tile grid: "columns:rows".
    virtual std::string getTileGrid() const { return m_tileGrid; }
    virtual void setTileGrid(const std::string& grid) { m_tileGrid = grid; }
    // The area's animation in its land's animation file (plays while the area is closed and
    // once as it opens); empty for none.
    virtual std::string getAnimation() const { return m_animation; }
    virtual void setAnimation(const std::string& name) { m_animation = name; }
    virtual std::string getAnimationPosition() const { return m_animationPosition; }
    virtual void setAnimationPosition(const std::string& position) { m_animationPosition = position; }
    // While this list is off an open area counts as newly opened.
    virtual const std::string& getSeenSwitches() const { return m_seenSwitches; }
    virtual void setSeenSwitches(const std::string& list) { m_seenSwitches = list; }

    // The area map's tile images in row order, separated by "," (one name for a single image).
    std::string mapImages;
    // The area's resource ids, separated by ","; absent when the row gives none.
    std::optional<std::string> resourceIds;
    // The area's town-link text, read by the gate screen; absent when the row gives none.
    std::optional<std::string> townLink;

    // An optional text set from a row's value: an empty value leaves it absent (dropping an
    // earlier one), any other replaces it.
    static void setOptionalText(std::optional<std::string>& field, const char* value);

private:
    int m_worldId = 0;
    int m_landId = 0;
    int m_areaId = 0;
    int m_displayOrder = 0;
    int m_iconId = 0;
    std::string m_extraText;
    std::string m_platePosition;
    std::string m_nextMarkPosition;
    std::string m_touchRects;
    std::string m_openSwitches;
    std::string m_extraText2;
    int m_extraNumber = 0;
    std::string m_tileGrid;
    std::string m_animation;
    std::string m_animationPosition;
    std::string m_seenSwitches;
};

// The sort predicate of area lists: true when a's display order is smaller than b's.
bool compareAreaDisplayOrder(const AreaMst* a, const AreaMst* b);

class AreaMstList : public MstDataArray<AreaMst*>, public ParsableMstDataLoader {
public:
    static AreaMstList* shared();

    const char* getMstKey() override { return "F_AREA_MST"; }
    const char* getFileName() override { return "Fvix6V0n"; }
    const char* getDecodeKey() override { return "F_AREA_MST"; }
    ResponseData* createResponse() override;

    // The first area with the id, in file order; null when there is none.
    AreaMst* getAreaMst(int areaId) const;
    // New autoreleased arrays of the land's or world's areas in file order; empty, never null.
    GenericArray<AreaMst*>* getAreasOfLand(int landId) const;
    GenericArray<AreaMst*>* getAreasOfWorld(int worldId) const;

    // Puts the table in the master-data manager's row of its file (start-up).
    static void registerTable();

private:
    AreaMstList();
};

// Whether more than one area of the land has its open switches on (a land with a single open
// area is passed over and that area opened directly).
bool landHasSeveralOpenAreas(int landId);

// Fields: "uv60hgDW" area id, "Z0EN6jSh" display order, "9Pb24aSy" world id, "Esxe71j3" land
// id, "0HUPxDf1" icon id, "z9qXKMS5" extra number (numbers that do not parse read 0);
// "juA0Z4m7" open switches, "7DTnc2Lt" map images, "4B5eJU9h" and "KE63ucNx" extra texts,
// "bgo1wq3u" plate position, "zZSYR47r" next-mark position, "6J57toUs" touch rectangles,
// "89LXCa5K" tile grid, "wHeJE47A" animation, "BjJ57uNX" its position, "U9hr20s7" seen
// switches, "q4f9IdMs" resource ids and "RB8zTc9G" town link (optional); the name "G4L0YIB2"
// and unknown keys are dropped. Map images naming a path ("/", "\\" or "..") are refused: they
// stay empty and one line is logged. The list is emptied when the part begins, and each row is
// appended at its last field. Always true.
class AreaMstResponse : public MstRowResponse<AreaMst> {
public:
    explicit AreaMstResponse(int option = 0) : MstRowResponse(option) {}
    void onParseBegin(const picojson::value& value) override;
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;
};
