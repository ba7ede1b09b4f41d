#pragma once
// The shared body of the typed array templates: the engine array with the element type fixed.
// `Self` is the concrete template (GenericArray<T>, MstDataArray<T>) so that the creators answer
// it. No state and no behaviour of its own beyond the element type.

#include "engine/CCArray.h"

template <class T, class Self>
class TypedArray : public engine::CCArray {
public:
    using Element = T;

    TypedArray() = default;
    explicit TypedArray(unsigned int capacity) : engine::CCArray(capacity) {}

    // An empty array (storage for one element), autoreleased.
    static Self* create()
    {
        Self* array = new Self();
        if (!array->init()) {
            delete array;
            return nullptr;
        }
        array->autorelease();
        return array;
    }
    // An empty array with storage for `capacity` elements, autoreleased.
    static Self* createWithCapacity(unsigned int capacity)
    {
        Self* array = new Self(capacity);
        array->autorelease();
        return array;
    }

    unsigned int count() const { return engine::CCArray::count(); }
    // No bounds check: callers stay below count().
    T objectAtIndex(unsigned int index) const { return static_cast<T>(engine::CCArray::objectAtIndex(index)); }
    // Null when empty.
    T lastObject() const { return static_cast<T>(engine::CCArray::lastObject()); }
    void addObject(T object) { engine::CCArray::addObject(object); }
    void insertObject(T object, unsigned int index) { engine::CCArray::insertObject(object, index); }
    void removeObjectAtIndex(unsigned int index, bool release = true)
    {
        engine::CCArray::removeObjectAtIndex(index, release);
    }
    void removeObject(T object, bool release = true) { engine::CCArray::removeObject(object, release); }
    bool containsObject(T object) const { return engine::CCArray::containsObject(object); }
    // By pointer identity; the largest unsigned value when absent.
    unsigned int indexOfObject(T object) const { return engine::CCArray::indexOfObject(object); }
};
