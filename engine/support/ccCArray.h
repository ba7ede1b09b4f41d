#ifndef ENGINE_SUPPORT_CCCARRAY_H
#define ENGINE_SUPPORT_CCCARRAY_H

// Bare growable arrays: _ccArray holds object pointers and owns one reference per position;
// _ccValueArray holds pointer-sized plain values and owns nothing.

#include <cstdint>

#include "engine/CCObject.h"

// Answered by the index searches when the element is absent.
constexpr unsigned int CC_INVALID_INDEX = 0xffffffffu;

struct _ccArray {
    unsigned int num;           // number of elements
    unsigned int max;           // number of slots; never 0
    engine::CCObject** arr;     // elements 0 .. num - 1 are valid
};
typedef _ccArray ccArray;

// Capacity max(capacity, 1), count 0, block zero-filled.
_ccArray* ccArrayCreate(unsigned int capacity);
// Releases every element, frees the storage and sets *arr to null; nothing for null.
void ccArrayDestroy(_ccArray** arr);
// Doubles the capacity until count + extra elements fit.
void ccArrayReserveExtra(_ccArray* arr, unsigned int extra);
// Doubles the capacity once.
void ccArrayGrow(_ccArray* arr);
unsigned int ccArrayIndexOf(const _ccArray* arr, const engine::CCObject* object);
bool ccArrayContains(const _ccArray* arr, const engine::CCObject* object);
// Retains and appends; the caller guarantees a free slot.
inline void ccArrayAppend(_ccArray* arr, engine::CCObject* object)
{
    object->retain();
    arr->arr[arr->num] = object;
    arr->num++;
}

inline void ccArrayAppendGrowing(_ccArray* arr, engine::CCObject* object)
{
    if (arr->num == arr->max) {
        ccArrayReserveExtra(arr, 1);
    }
    ccArrayAppend(arr, object);
}

// Appends (retaining) every element of plusArr; the caller guarantees room.
void ccArrayAppendAll(_ccArray* arr, const _ccArray* plusArr);
void ccArrayAppendAllGrowing(_ccArray* arr, const _ccArray* plusArr);
// index in 0 .. count; grows when needed.
void ccArrayInsertAt(_ccArray* arr, engine::CCObject* object, unsigned int index);
// index in 0 .. count - 1; releases the element when releaseObj is set.
void ccArrayRemoveAt(_ccArray* arr, unsigned int index, bool releaseObj = true);
// Removes the first identical element; nothing when absent.
void ccArrayRemove(_ccArray* arr, engine::CCObject* object, bool releaseObj = true);
// One occurrence (released) per element of minusArr.
void ccArrayRemoveEach(_ccArray* arr, const _ccArray* minusArr);
// Releases every element, last first; the capacity stays.
void ccArrayRemoveAll(_ccArray* arr);

struct _ccValueArray {
    unsigned int num;   // number of values
    unsigned int max;   // number of slots; after every operation num < max
    void** arr;
};
typedef _ccValueArray ccCArray;

// Capacity max(capacity, 1), count 0; the block is not cleared.
_ccValueArray* ccValueArrayCreate(unsigned int capacity);
void ccValueArrayDestroy(_ccValueArray* arr);
void ccValueArrayClear(_ccValueArray* arr);
bool ccValueArrayContains(const _ccValueArray* arr, void* value);
unsigned int ccValueArrayIndexOf(const _ccValueArray* arr, void* value);
void ccValueArrayInsertAt(_ccValueArray* arr, void* value, unsigned int index);
void ccValueArrayAppend(_ccValueArray* arr, void* value);
void ccValueArrayRemoveAt(_ccValueArray* arr, unsigned int index);
void ccValueArrayRemove(_ccValueArray* arr, void* value);

#endif
