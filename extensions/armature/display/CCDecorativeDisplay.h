#pragma once
// One entry of a bone's display list: the display node, its definition and its collision
// contours.

#include "engine/CCNode.h"
#include "engine/CCObject.h"

namespace engine::extension {

class CCColliderDetector;
class CCDisplayData;

class CCDecorativeDisplay : public CCObject {
public:
    static CCDecorativeDisplay* create();
    CCDecorativeDisplay() = default;
    ~CCDecorativeDisplay() override;

    virtual bool init() { return true; }
    virtual CCNode* getDisplay() const { return m_display; }
    virtual void setDisplay(CCNode* display);
    virtual CCDisplayData* getDisplayData() const { return m_displayData; }
    virtual void setDisplayData(CCDisplayData* data);
    virtual CCColliderDetector* getColliderDetector() const { return m_colliderDetector; }
    virtual void setColliderDetector(CCColliderDetector* detector);

protected:
    CCNode* m_display = nullptr;                     // retained
    CCDisplayData* m_displayData = nullptr;          // retained
    CCColliderDetector* m_colliderDetector = nullptr;  // retained
};

}  // namespace engine::extension
