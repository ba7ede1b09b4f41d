#include "engine/tilemap_parallax_nodes/CCTMXObjectGroup.h"

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"

namespace engine {

CCTMXObjectGroup::CCTMXObjectGroup() : m_pProperties(new CCDictionary()), m_pObjects(new CCArray(4)) {}

CCTMXObjectGroup::~CCTMXObjectGroup()
{
    CC_SAFE_RELEASE(m_pProperties);
    CC_SAFE_RELEASE(m_pObjects);
}

const CCPoint& CCTMXObjectGroup::getPositionOffset() const { return m_tPositionOffset; }
void CCTMXObjectGroup::setPositionOffset(const CCPoint& offset) { m_tPositionOffset = offset; }

CCDictionary* CCTMXObjectGroup::getProperties() { return m_pProperties; }
void CCTMXObjectGroup::setProperties(CCDictionary* properties)
{
    CC_SAFE_RETAIN(properties);
    CC_SAFE_RELEASE(m_pProperties);
    m_pProperties = properties;
}

CCArray* CCTMXObjectGroup::getObjects() { return m_pObjects; }
void CCTMXObjectGroup::setObjects(CCArray* objects)
{
    CC_SAFE_RETAIN(objects);
    CC_SAFE_RELEASE(m_pObjects);
    m_pObjects = objects;
}

}  // namespace engine
