#include "extensions/armature/physics/CCColliderDetector.h"

#include "extensions/armature/datas/CCDatas.h"

namespace engine::extension {

ColliderBody::ColliderBody(CCContourData* contourData) : m_contourData(contourData)
{
    if (m_contourData)
        m_contourData->retain();
    m_calculatedVertexList = CCArray::create();
    m_calculatedVertexList->retain();
}

ColliderBody::~ColliderBody()
{
    if (m_contourData)
        m_contourData->release();
    m_calculatedVertexList->release();
}

CCColliderDetector* CCColliderDetector::create()
{
    auto* detector = new CCColliderDetector();
    detector->init();
    detector->autorelease();
    return detector;
}

CCColliderDetector* CCColliderDetector::create(CCBone* bone)
{
    auto* detector = new CCColliderDetector();
    detector->init(bone);
    detector->autorelease();
    return detector;
}

CCColliderDetector::~CCColliderDetector()
{
    if (m_colliderBodyList) {
        m_colliderBodyList->removeAllObjects();
        m_colliderBodyList->release();
    }
}

bool CCColliderDetector::init()
{
    if (m_colliderBodyList)
        m_colliderBodyList->release();
    m_colliderBodyList = CCArray::create();
    m_colliderBodyList->retain();
    return true;
}

bool CCColliderDetector::init(CCBone* bone)
{
    init();
    setBone(bone);
    return true;
}

void CCColliderDetector::addContourData(CCContourData* contourData)
{
    auto* body = new ColliderBody(contourData);
    m_colliderBodyList->addObject(body);
    body->release();
    for (unsigned int i = 0; i < contourData->vertexList.count(); ++i) {
        auto* point = new CCContourVertex2(0.0f, 0.0f);
        body->getCalculatedVertexList()->addObject(point);
        point->release();
    }
}

void CCColliderDetector::addContourDataList(CCArray* contourDataList)
{
    for (CCObject* o : *contourDataList)
        addContourData(static_cast<CCContourData*>(o));
}

void CCColliderDetector::setActive(bool active)
{
    if (m_active != active)
        m_active = active;
}

void CCColliderDetector::updateTransform(const CCAffineTransform& t)
{
    if (!m_active)
        return;
    for (CCObject* o : *m_colliderBodyList) {
        auto* body = static_cast<ColliderBody*>(o);
        CCArray& vertices = body->getContourData()->vertexList;
        CCArray* calculated = body->getCalculatedVertexList();
        const unsigned int n = vertices.count() < calculated->count() ? vertices.count() : calculated->count();
        for (unsigned int i = 0; i < n; ++i) {
            auto* v = static_cast<CCContourVertex2*>(vertices.objectAtIndex(i));
            auto* out = static_cast<CCContourVertex2*>(calculated->objectAtIndex(i));
            out->x = t.a * v->x + t.c * v->y + t.tx;
            out->y = t.b * v->x + t.d * v->y + t.ty;
        }
    }
}

}  // namespace engine::extension
