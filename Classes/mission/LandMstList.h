#pragma once
// The lands of the worlds, read from the master file "F_LAND_MST" through their row reader and
// kept in file order. Main thread only, except that the row reader fills the table while a
// file is parsed.
//
// Switch lists are comma-separated switch ids (on when every listed switch is on, see
// UserSwitchInfo::areSwitchesOn); positions are "x:y" texts in points of the map image, the
// opening animation's position "x,y".

#include "Classes/data/GenericArray.h"
#include "Classes/data/MstDataArray.h"
#include "Classes/data/ParsableMstDataLoader.h"
#include "Classes/data/mst/MstRowResponse.h"
#include "engine/CCObject.h"

#include <string>

class LandMst : public engine::CCObject {
public:
    LandMst() = default;
    // Autoreleased, every field 0 or empty but the ids given.
    static LandMst* create(int landId, int worldId = 0);

    virtual int getLandId() const { return m_landId; }
    virtual void setLandId(int id) { m_landId = id; }
    // The localised sub-text "MST_LAND_NAME_" + id; the row's own name is dropped.
    virtual std::string getName() const;
    virtual void setName(const std::string& name) { (void)name; }
    // The land's place among the lands of its world.
    virtual int getSortValue() const { return m_sortValue; }
    virtual void setSortValue(int value) { m_sortValue = value; }
    // The land is shown on the world map and can be entered only while this list is on.
    virtual std::string getOpenSwitches() const { return m_openSwitches; }
    virtual void setOpenSwitches(const std::string& list) { m_openSwitches = list; }
    virtual int getWorldId() const { return m_worldId; }
    virtual void setWorldId(int id) { m_worldId = id; }
    // Where the land's name plate stands on the world map.
    virtual std::string getPlatePosition() const { return m_platePosition; }
    virtual void setPlatePosition(const std::string& position) { m_platePosition = position; }
    // Where the next-quest mark plays on the world map when the story's next step lies here.
    virtual std::string getNextMarkPosition() const { return m_nextMarkPosition; }
    virtual void setNextMarkPosition(const std::string& position) { m_nextMarkPosition = position; }
    // Tap rectangles on the world map: "x:y:width:height" pieces separated by ",".
    virtual std::string getTouchRects() const { return m_touchRects; }
    virtual void setTouchRects(const std::string& rects) { m_touchRects = rects; }
    // A text kept with the record; the screens do not read it.
    virtual std::string getExtraText() const { return m_extraText; }
    virtual void setExtraText(const std::string& text) { m_extraText = text; }
    // The land's animation in the world map's "land_animation.ssbp" (plays while the land is
    // closed and once as it opens); empty for none.
    virtual std::string getOpenAnimation() const { return m_openAnimation; }
    virtual void setOpenAnimation(const std::string& name) { m_openAnimation = name; }
    virtual std::string getOpenAnimationPosition() const { return m_openAnimationPosition; }
    virtual void setOpenAnimationPosition(const std::string& position) { m_openAnimationPosition = position; }
    // While this list is off the land counts as newly opened; its first switch is turned on
    // once the opening has been shown.
    virtual const std::string& getSeenSwitches() const { return m_seenSwitches; }
    virtual void setSeenSwitches(const std::string& list) { m_seenSwitches = list; }

    // The land map image, a name from the row (screens resolve it inside the resource root).
    std::string imagePath;

private:
    int m_landId = 0;
    int m_sortValue = 0;
    std::string m_openSwitches;
    int m_worldId = 0;
    std::string m_platePosition;
    std::string m_nextMarkPosition;
    std::string m_touchRects;
    std::string m_extraText;
    std::string m_openAnimation;
    std::string m_openAnimationPosition;
    std::string m_seenSwitches;
};

class LandMstList : public MstDataArray<LandMst*>, public ParsableMstDataLoader {
public:
    static LandMstList* shared();

    const char* getMstKey() override { return "F_LAND_MST"; }
    const char* getFileName() override { return "23yVcGpH"; }
    const char* getDecodeKey() override { return "F_LAND_MST"; }
    ResponseData* createResponse() override;

    // The first land with the id in file order; null when there is none.
    LandMst* getLandMst(int landId) const;
    // A new autoreleased array of the world's lands in file order; empty, never null.
    GenericArray<LandMst*>* getLandsOfWorld(int worldId) const;

    // Puts the table in the master-data manager's row of its file (start-up).
    static void registerTable();

private:
    LandMstList();
};

// Fields: "Esxe71j3" land id, "Z0EN6jSh" sort value, "9Pb24aSy" world id (numbers that do not
// parse read 0), "juA0Z4m7" open switches, "7DTnc2Lt" image, "bgo1wq3u" plate position,
// "zZSYR47r" next-mark position, "6J57toUs" touch rectangles, "KE63ucNx" extra text,
// "wHeJE47A" opening animation, "BjJ57uNX" its position, "U9hr20s7" seen switches; the name
// "G4L0YIB2" and unknown keys are dropped. An image naming a path ("/", "\\" or "..") is refused:
// it stays empty and one line is logged. The list is emptied when the part begins, and each
// row is appended at its last field. Always true.
class LandMstResponse : public MstRowResponse<LandMst> {
public:
    explicit LandMstResponse(int option = 0) : MstRowResponse(option) {}
    void onParseBegin(const picojson::value& value) override;
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;
};
