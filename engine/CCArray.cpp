#include "engine/CCArray.h"

#include "engine/CCDataVisitor.h"

namespace engine {

CCArray::CCArray()
    : data(ccArrayCreate(1))
{
}

CCArray::CCArray(unsigned int capacity)
    : data(ccArrayCreate(capacity))
{
}

CCArray::~CCArray()
{
    ccArrayDestroy(&data);
}

CCArray* CCArray::create()
{
    CCArray* pArray = new CCArray(1);
    pArray->autorelease();
    return pArray;
}

CCArray* CCArray::createWithObjects(CCObject* const* objects, size_t n)
{
    if (n == 0 || objects[0] == nullptr) {
        return nullptr;
    }
    CCArray* pArray = create();
    for (size_t i = 0; i < n && objects[i] != nullptr; ++i) {
        pArray->addObject(objects[i]);
    }
    return pArray;
}

CCArray* CCArray::createWithCapacity(unsigned int capacity)
{
    CCArray* pArray = new CCArray(capacity);
    pArray->autorelease();
    return pArray;
}

CCArray* CCArray::createWithArray(CCArray* otherArray)
{
    CCObject* pCopy = otherArray->copy();
    pCopy->autorelease();
    return static_cast<CCArray*>(pCopy);
}

bool CCArray::init()
{
    return initWithCapacity(1);
}

bool CCArray::initWithCapacity(unsigned int capacity)
{
    ccArrayDestroy(&data);
    data = ccArrayCreate(capacity);
    return true;
}

bool CCArray::initWithArray(CCArray* otherArray)
{
    // Fill the new storage before dropping the old one, so that initWithArray(this) and
    // arrays holding their only owners stay safe.
    _ccArray* fresh = ccArrayCreate(otherArray->data->num);
    ccArrayAppendAll(fresh, otherArray->data);
    ccArrayDestroy(&data);
    data = fresh;
    return true;
}

void CCArray::replaceObjectAtIndex(unsigned int index, CCObject* object, bool bReleaseObject)
{
    (void)bReleaseObject;
    ccArrayInsertAt(data, object, index);
    ccArrayRemoveAt(data, index + 1, true);
}

CCObject* CCArray::copyWithZone(CCZone* pZone)
{
    (void)pZone;
    CCArray* pArray = new CCArray(data->num);
    for (CCObject* pElement : *this) {
        CCObject* pCopy = pElement->copy();
        pArray->addObject(pCopy);
        pCopy->release();
    }
    return pArray;
}

void CCArray::acceptVisitor(CCDataVisitor& visitor)
{
    visitor.visit(this);
}

} // namespace engine
