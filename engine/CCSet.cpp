#include "engine/CCSet.h"

#include "engine/CCDataVisitor.h"

namespace engine {

CCSet::CCSet()
    : m_pSet(new std::set<CCObject*>())
{
}

CCSet::CCSet(const CCSet& rSetObject)
    : CCObject()
    , m_pSet(new std::set<CCObject*>(*rSetObject.m_pSet))
{
    for (CCObject* pObject : *m_pSet) {
        pObject->retain();
    }
}

CCSet::~CCSet()
{
    removeAllObjects();
    delete m_pSet;
}

void CCSet::acceptVisitor(CCDataVisitor& visitor)
{
    visitor.visit(this);
}

CCSet* CCSet::copy()
{
    return new CCSet(*this);
}

CCSet* CCSet::mutableCopy()
{
    return copy();
}

int CCSet::count() const
{
    return static_cast<int>(m_pSet->size());
}

void CCSet::addObject(CCObject* pObject)
{
    if (pObject != nullptr && m_pSet->insert(pObject).second) {
        pObject->retain();
    }
}

void CCSet::removeObject(CCObject* pObject)
{
    if (m_pSet->erase(pObject) > 0) {
        pObject->release();
    }
}

void CCSet::removeAllObjects()
{
    // Release in address order; take each member out before releasing it, so a destructor
    // that reaches back into the set finds it consistent.
    while (!m_pSet->empty()) {
        auto it = m_pSet->begin();
        CCObject* pObject = *it;
        m_pSet->erase(it);
        pObject->release();
    }
}

bool CCSet::containsObject(CCObject* pObject) const
{
    return m_pSet->find(pObject) != m_pSet->end();
}

CCSetIterator CCSet::begin()
{
    return m_pSet->begin();
}

CCSetIterator CCSet::end()
{
    return m_pSet->end();
}

CCObject* CCSet::anyObject()
{
    return m_pSet->empty() ? nullptr : *m_pSet->begin();
}

} // namespace engine
