#pragma once
// One page of a map event: its look, its trigger, the switch conditions under which it is
// active, its label table and its script. Pages are read whole from the event record, so a
// map block is always walked to its end; what the trigger and script do is the event runner's.

#include "engine/CCArray.h"
#include "engine/CCObject.h"

#include <string>
#include <vector>

class ByteArray;
class MapEventData;

class MapEventPage : public engine::CCObject {
public:
    class SwitchData : public engine::CCObject {
    public:
        virtual int getSwitchId() const { return m_switchId; }
        virtual void setSwitchId(int id) { m_switchId = id; }
        virtual bool getRequiredState() const { return m_required; }
        virtual void setRequiredState(bool on) { m_required = on; }

    private:
        int m_switchId = 0;
        bool m_required = false;
    };

    // Reads one page record of `owner` (whose event type and file version choose the optional
    // fields) into a new autoreleased page; null, with the reader failed, when the record is
    // short or its script runs past the bytes left. A label offset outside its script is kept
    // as -1 (absent).
    static MapEventPage* read(ByteArray* reader, MapEventData* owner);
    // The fewest bytes a page record takes (no graphic, no condition, no label, empty script).
    static constexpr int kMinRecordSize = 11;

    ~MapEventPage() override;

    // True when every switch condition matches the player's switches; no conditions: true.
    bool conditionsHold() const;

    virtual int getNpcId() const { return m_npcId; }
    virtual void setNpcId(int id) { m_npcId = id; }
    virtual int getEffectId() const { return m_effectId; }
    virtual void setEffectId(int id) { m_effectId = id; }
    virtual const std::string& getEffectFileName() const { return m_effectFileName; }
    virtual void setEffectFileName(const std::string& name) { m_effectFileName = name; }
    virtual int getEffectLayerCode() const { return m_effectLayerCode; }
    virtual void setEffectLayerCode(int code) { m_effectLayerCode = code; }
    virtual int getImageId() const { return m_imageId; }
    virtual void setImageId(int id) { m_imageId = id; }
    virtual int getGraphicKind() const { return m_graphicKind; }
    virtual void setGraphicKind(int kind) { m_graphicKind = kind; }
    virtual int getSourceX() const { return m_sourceX; }
    virtual void setSourceX(int x) { m_sourceX = x; }
    virtual int getSourceY() const { return m_sourceY; }
    virtual void setSourceY(int y) { m_sourceY = y; }
    virtual int getAnimationMode() const { return m_animationMode; }
    virtual void setAnimationMode(int mode) { m_animationMode = mode; }
    virtual int getFrameCount() const { return m_frameCount; }
    virtual void setFrameCount(int count) { m_frameCount = count; }
    virtual int getFrameInterval() const { return m_frameInterval; }
    virtual void setFrameInterval(int interval) { m_frameInterval = interval; }
    virtual int getDirectionCode() const { return m_directionCode; }
    virtual void setDirectionCode(int code) { m_directionCode = code; }
    virtual int getMapLayer() const { return m_mapLayer; }
    virtual void setMapLayer(int layer) { m_mapLayer = layer; }
    virtual bool getVisibleFlag() const { return m_visible; }
    virtual void setVisibleFlag(bool flag) { m_visible = flag; }
    virtual bool getFlipFlag() const { return m_flip; }
    virtual void setFlipFlag(bool flag) { m_flip = flag; }
    virtual bool getOwnHitRectFlag() const { return m_ownHitRect; }
    virtual void setOwnHitRectFlag(bool flag) { m_ownHitRect = flag; }
    virtual int getTrigger() const { return m_trigger; }
    virtual void setTrigger(int trigger) { m_trigger = trigger; }
    virtual int getOptionC() const { return m_optionC; }
    virtual void setOptionC(int value) { m_optionC = value; }
    virtual int getOptionD() const { return m_optionD; }
    virtual void setOptionD(int value) { m_optionD = value; }
    // The script bytes (retained), never null after a successful read.
    virtual ByteArray* getScript() const { return m_script; }
    // SwitchData entries, in file order.
    virtual engine::CCArray* getConditions() const { return m_conditions; }
    virtual std::vector<int> getLabelTable() const { return m_labels; }
    virtual bool getFacesLeaderFlag() const { return m_facesLeader; }
    virtual void setFacesLeaderFlag(bool flag) { m_facesLeader = flag; }
    virtual bool getPageFlag() const { return m_pageFlag; }
    virtual void setPageFlag(bool flag) { m_pageFlag = flag; }
    // The event the page belongs to (not retained).
    virtual MapEventData* getOwner() const { return m_owner; }

private:
    MapEventPage();

    int m_npcId = 0;
    int m_effectId = 0;
    std::string m_effectFileName;
    int m_effectLayerCode = 0;
    int m_imageId = 0;
    int m_graphicKind = 0;
    int m_sourceX = 0;
    int m_sourceY = 0;
    int m_animationMode = 0;
    int m_frameCount = 0;
    int m_frameInterval = 0;
    int m_directionCode = 0;
    int m_mapLayer = 0;
    bool m_visible = false;
    bool m_flip = false;
    bool m_ownHitRect = false;
    int m_trigger = 0;
    int m_optionC = 0;
    int m_optionD = 0;
    ByteArray* m_script = nullptr;
    engine::CCArray* m_conditions = nullptr;
    std::vector<int> m_labels;
    bool m_facesLeader = false;
    bool m_pageFlag = true;
    MapEventData* m_owner = nullptr;
};
