#pragma once
// The base of everything placed on the field map (cells, objects, events, characters, map
// effects): position, size, direction, kind, hit rectangle and map layer. This is the part the
// map reader fills; sprites, movement and animation come with the map drawing and characters.

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

// Kinds of placed things.
enum MapObjKind { MAP_OBJ_CELL = 0, MAP_OBJ_OBJECT = 2, MAP_OBJ_CHARACTER = 3, MAP_OBJ_EVENT = 5 };

// Direction bits of a direction code of the map files (0 down, 1 up, 2 left, 3 right, 4
// down-left, 5 down-right, 6 up-left, 7 up-right); any other code gives 0.
int directionFromFileCode(int code);

class MapObjCommon : public engine::CCObject {
public:
    virtual bool isCharacter() const { return false; }
    virtual bool getHitRectFlag() const { return m_hitRectFlag; }
    virtual void setHitRectFlag(bool flag) { m_hitRectFlag = flag; }
    virtual void setDirection(int direction) { m_direction = direction; }
    virtual int getDirection() const { return m_direction; }

    virtual const engine::CCPoint& getPosition() const { return m_position; }
    virtual void setPosition(const engine::CCPoint& position) { m_position = position; }
    virtual int getKind() const { return m_kind; }
    virtual void setKind(int kind) { m_kind = kind; }
    virtual const engine::CCSize& getSize() const { return m_size; }
    virtual void setSize(const engine::CCSize& size) { m_size = size; }
    virtual bool getVisibleFlag() const { return m_visible; }
    virtual void setVisibleFlag(bool visible) { m_visible = visible; }
    virtual const engine::CCRect& getHitRect() const { return m_hitRect; }
    virtual void setHitRect(const engine::CCRect& rect) { m_hitRect = rect; }
    virtual int getMapLayer() const { return m_mapLayer; }
    virtual void setMapLayer(int layer) { m_mapLayer = layer; }

private:
    engine::CCPoint m_position;
    int m_direction = 4;
    int m_kind = MAP_OBJ_CELL;
    engine::CCSize m_size;
    bool m_visible = true;
    engine::CCRect m_hitRect;
    int m_mapLayer = 0;
    bool m_hitRectFlag = false;
};

// A placed object with a frame animation cut from one texture of the map.
class MapObject : public MapObjCommon {
public:
    virtual bool getGraphicFlag() const { return m_graphic; }
    virtual void setGraphicFlag(bool flag) { m_graphic = flag; }
    virtual int getImageIndex() const { return m_imageIndex; }
    virtual void setImageIndex(int index) { m_imageIndex = index; }
    virtual int getSourceX() const { return m_sourceX; }
    virtual void setSourceX(int x) { m_sourceX = x; }
    virtual int getSourceY() const { return m_sourceY; }
    virtual void setSourceY(int y) { m_sourceY = y; }
    virtual float getScale() const { return m_scale; }
    virtual void setScale(float scale) { m_scale = scale; }
    virtual int getAnimationMode() const { return m_animationMode; }
    virtual void setAnimationMode(int mode) { m_animationMode = mode; }
    virtual int getFrameCount() const { return m_frameCount; }
    virtual void setFrameCount(int count) { m_frameCount = count; }
    virtual int getFrameInterval() const { return m_frameInterval; }
    virtual void setFrameInterval(int interval) { m_frameInterval = interval; }
    virtual bool getFlipFlag() const { return m_flip; }
    virtual void setFlipFlag(bool flip) { m_flip = flip; }

private:
    bool m_graphic = false;
    int m_imageIndex = -1;
    int m_sourceX = 0;
    int m_sourceY = 0;
    float m_scale = 1.0f;
    int m_animationMode = 0;
    int m_frameCount = -1;
    int m_frameInterval = -1;
    bool m_flip = false;
};
