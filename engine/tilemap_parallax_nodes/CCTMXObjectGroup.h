#pragma once

// A named group of map objects (spawn points, triggers, polygons) with its own properties.
// Each object is a dictionary of strings ("name", "type", "x", "y", "width", "height", "gid"
// and its properties), with an array of point dictionaries under "points" for polygons.

#include <string>

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

namespace engine {

class CCArray;
class CCDictionary;

class CCTMXObjectGroup : public CCObject {
public:
    CCTMXObjectGroup();
    ~CCTMXObjectGroup() override;

    virtual const CCPoint& getPositionOffset() const;
    virtual void setPositionOffset(const CCPoint& offset);
    virtual CCDictionary* getProperties();
    virtual void setProperties(CCDictionary* properties);
    virtual CCArray* getObjects();
    virtual void setObjects(CCArray* objects);

    const char* getGroupName() const { return m_sGroupName.c_str(); }
    void setGroupName(const char* name) { m_sGroupName = name != nullptr ? name : ""; }

private:
    CCPoint m_tPositionOffset;  ///< pixels
    CCDictionary* m_pProperties = nullptr;  ///< retained
    CCArray* m_pObjects = nullptr;          ///< retained
    std::string m_sGroupName;
};

}  // namespace engine
