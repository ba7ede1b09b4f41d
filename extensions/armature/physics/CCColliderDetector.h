#pragma once
// Collision contours of a bone's image, mapped into armature space whenever the bone moves.
// No physics: only transformed polygons for hit tests.

#include "engine/CCAffineTransform.h"
#include "engine/CCArray.h"
#include "engine/CCObject.h"

namespace engine::extension {

class CCBone;
class CCContourData;

class ColliderBody : public CCObject {
public:
    explicit ColliderBody(CCContourData* contourData);
    ~ColliderBody() override;

    virtual CCArray* getCalculatedVertexList() const { return m_calculatedVertexList; }
    CCContourData* getContourData() const { return m_contourData; }

private:
    CCContourData* m_contourData = nullptr;    // retained
    CCArray* m_calculatedVertexList = nullptr;  // retained, of CCContourVertex2
};

class CCColliderDetector : public CCObject {
public:
    static CCColliderDetector* create();
    static CCColliderDetector* create(CCBone* bone);
    CCColliderDetector() = default;
    ~CCColliderDetector() override;

    virtual bool init();
    virtual bool init(CCBone* bone);
    virtual CCBone* getBone() const { return m_bone; }
    virtual void setBone(CCBone* bone) { m_bone = bone; }

    void addContourData(CCContourData* contourData);
    void addContourDataList(CCArray* contourDataList);
    void setActive(bool active);
    bool getActive() const { return m_active; }
    CCArray* getColliderBodyList() const { return m_colliderBodyList; }
    void updateTransform(const CCAffineTransform& t);

private:
    CCArray* m_colliderBodyList = nullptr;  // retained
    CCBone* m_bone = nullptr;
    bool m_active = false;
};

}  // namespace engine::extension
