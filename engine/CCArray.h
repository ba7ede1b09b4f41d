#ifndef ENGINE_CCARRAY_H
#define ENGINE_CCARRAY_H

#include <cstddef>

#include "engine/CCObject.h"
#include "engine/support/ccCArray.h"

namespace engine {

// The engine's reference-counted array of objects; it owns one reference per position.
class CCArray : public CCObject {
public:
    // The storage; owned, never null while the array lives.
    _ccArray* data;

    CCArray();
    explicit CCArray(unsigned int capacity);
    ~CCArray() override;

    // Deep copy: a new array (not autoreleased) holding a copy of each element.
    CCObject* copyWithZone(CCZone* pZone) override;
    void acceptVisitor(CCDataVisitor& visitor) override;

    // New, empty, capacity 1, autoreleased.
    static CCArray* create();
    // New autoreleased array of the objects given, up to the first null; null when the
    // first object is null. Call as create(a, b, nullptr) or create(a, b).
    template <class... Rest>
    static CCArray* create(CCObject* pObject, Rest... rest)
    {
        CCObject* objects[] = {pObject, static_cast<CCObject*>(rest)...};
        return createWithObjects(objects, sizeof(objects) / sizeof(objects[0]));
    }
    // The objects up to the first null (or n of them); null when the first one is null.
    static CCArray* createWithObjects(CCObject* const* objects, size_t n);
    static CCArray* createWithCapacity(unsigned int capacity);
    // A deep copy of the other array, autoreleased.
    static CCArray* createWithArray(CCArray* otherArray);

    bool init();
    bool initWithCapacity(unsigned int capacity);
    // Shallow: the same objects as the other array, each retained once more.
    bool initWithArray(CCArray* otherArray);

    unsigned int count() const { return data->num; }
    unsigned int capacity() const { return data->max; }
    // index < count; no check.
    CCObject* objectAtIndex(unsigned int index) const { return data->arr[index]; }
    CCObject* lastObject() const { return data->num > 0 ? data->arr[data->num - 1] : nullptr; }
    // CC_INVALID_INDEX when absent.
    unsigned int indexOfObject(CCObject* object) const { return ccArrayIndexOf(data, object); }
    // By identity.
    bool containsObject(CCObject* object) const { return ccArrayContains(data, object); }

    // object must not be null.
    void addObject(CCObject* object) { ccArrayAppendGrowing(data, object); }
    void addObjectsFromArray(CCArray* otherArray) { ccArrayAppendAllGrowing(data, otherArray->data); }
    void insertObject(CCObject* object, unsigned int index) { ccArrayInsertAt(data, object, index); }

    // ccArrayRemoveAt on the last position (nothing to shift); nothing when empty.
    void removeLastObject(bool bReleaseObj = true)
    {
        if (data->num > 0) {
            if (bReleaseObj) {
                data->arr[data->num - 1]->release();
            }
            data->num--;
        }
    }
    void removeObject(CCObject* object, bool bReleaseObj = true) { ccArrayRemove(data, object, bReleaseObj); }
    void removeObjectAtIndex(unsigned int index, bool bReleaseObj = true) { ccArrayRemoveAt(data, index, bReleaseObj); }
    void removeObjectsInArray(CCArray* otherArray) { ccArrayRemoveEach(data, otherArray->data); }
    void removeAllObjects() { ccArrayRemoveAll(data); }
    // The old element is released whatever the flag says.
    void replaceObjectAtIndex(unsigned int index, CCObject* object, bool bReleaseObject = true);

    // Direct walking, first to last: for (CCObject* o : *array).
    CCObject** begin() const { return data->arr; }
    CCObject** end() const { return data->arr + data->num; }
};

} // namespace engine

// Walks an array's elements first to last (last to first), stopping at a null element.
// The array must not change during the walk.
#define CCARRAY_FOREACH(__array__, __object__)                                                    \
    if ((__array__) && (__array__)->data->num > 0)                                                \
        for (::engine::CCObject **__arr__ = (__array__)->data->arr,                               \
                                **__end__ = (__array__)->data->arr + (__array__)->data->num;      \
             __arr__ < __end__ && (((__object__) = *__arr__) != nullptr); __arr__++)

#define CCARRAY_FOREACH_REVERSE(__array__, __object__)                                            \
    if ((__array__) && (__array__)->data->num > 0)                                                \
        for (::engine::CCObject **__arr__ = (__array__)->data->arr + (__array__)->data->num - 1,  \
                                **__end__ = (__array__)->data->arr;                               \
             __arr__ >= __end__ && (((__object__) = *__arr__) != nullptr); __arr__--)

#endif
