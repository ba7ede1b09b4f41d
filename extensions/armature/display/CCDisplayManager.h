#pragma once
// A bone's list of displays and the one now shown.

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

namespace engine {
class CCArray;
class CCNode;
}  // namespace engine

namespace engine::extension {

class CCBone;
class CCBoneData;
class CCDecorativeDisplay;
class CCDisplayData;

class CCDisplayManager : public CCObject {
public:
    static CCDisplayManager* create(CCBone* bone);
    CCDisplayManager() = default;
    ~CCDisplayManager() override;

    bool init(CCBone* bone);

    virtual void initDisplayList(CCBoneData* boneData);
    virtual void setCurrentDecorativeDisplay(CCDecorativeDisplay* decoDisplay);
    virtual CCDecorativeDisplay* getCurrentDecorativeDisplay() const { return m_currentDecoDisplay; }
    // No range check.
    virtual CCDecorativeDisplay* getDecorativeDisplayByIndex(int index) const;
    virtual void setVisible(bool visible);
    virtual bool isVisible() const { return m_visible; }
    virtual bool containPoint(const CCPoint& point);
    virtual bool containPoint(float x, float y);
    virtual bool isForceChangeDisplay() const { return m_forceChangeDisplay; }
    virtual void setForceChangeDisplay(bool force) { m_forceChangeDisplay = force; }

    void changeDisplayWithIndex(int index, bool force);
    void changeDisplayByIndex(int index, bool force) { changeDisplayWithIndex(index, force); }
    void changeDisplayWithName(const char* name, bool force);
    void changeDisplayByName(const char* name, bool force) { changeDisplayWithName(name, force); }
    void addDisplay(CCDisplayData* displayData, int index);
    void addDisplay(CCNode* display, int index);

    CCNode* getDisplayRenderNode() const { return m_displayRenderNode; }
    int getDisplayRenderNodeType() const { return m_displayType; }
    CCArray* getDecorativeDisplayList() const { return m_decoDisplayList; }
    int getCurrentDisplayIndex() const { return m_displayIndex; }
    CCRect getBoundingBox() const;

protected:
    // The entry `addDisplay` fills: the one at the index, or a new one at the end.
    CCDecorativeDisplay* entryForAdd(int index);
    void reshowAfterAdd(int index);

    CCArray* m_decoDisplayList = nullptr;  // retained
    CCNode* m_displayRenderNode = nullptr;  // retained
    int m_displayType = 3;  // DisplayNone until something is shown
    CCDecorativeDisplay* m_currentDecoDisplay = nullptr;
    int m_displayIndex = -1;
    bool m_forceChangeDisplay = false;
    bool m_visible = true;
    CCBone* m_bone = nullptr;
};

}  // namespace engine::extension
