#include "engine/support/ccCArray.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/CCObject.h"

using engine::CCObject;

namespace {

template <class T>
T* allocBlock(unsigned int count, bool zeroed)
{
    void* p = zeroed ? std::calloc(count, sizeof(T)) : std::malloc(static_cast<size_t>(count) * sizeof(T));
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    return static_cast<T*>(p);
}

template <class T>
T* reallocBlock(T* block, unsigned int count)
{
    void* p = std::realloc(block, static_cast<size_t>(count) * sizeof(T));
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    return static_cast<T*>(p);
}

} // namespace

_ccArray* ccArrayCreate(unsigned int capacity)
{
    if (capacity == 0) {
        capacity = 1;
    }
    _ccArray* arr = static_cast<_ccArray*>(std::malloc(sizeof(_ccArray)));
    if (arr == nullptr) {
        throw std::bad_alloc();
    }
    arr->num = 0;
    arr->max = capacity;
    arr->arr = allocBlock<CCObject*>(capacity, true);
    return arr;
}

void ccArrayDestroy(_ccArray** arr)
{
    if (arr == nullptr || *arr == nullptr) {
        return;
    }
    ccArrayRemoveAll(*arr);
    std::free((*arr)->arr);
    std::free(*arr);
    *arr = nullptr;
}

void ccArrayGrow(_ccArray* arr)
{
    arr->max *= 2;
    arr->arr = reallocBlock(arr->arr, arr->max);
}

void ccArrayReserveExtra(_ccArray* arr, unsigned int extra)
{
    // The capacity doubles until it covers the need; one reallocation for all the doublings.
    const uint64_t needed = static_cast<uint64_t>(arr->num) + extra;
    uint64_t capacity = arr->max;
    while (capacity < needed) {
        capacity *= 2;
    }
    if (capacity != arr->max) {
        arr->max = static_cast<unsigned int>(capacity);
        arr->arr = reallocBlock(arr->arr, arr->max);
    }
}

unsigned int ccArrayIndexOf(const _ccArray* arr, const CCObject* object)
{
    for (unsigned int i = 0; i < arr->num; ++i) {
        if (arr->arr[i] == object) {
            return i;
        }
    }
    return CC_INVALID_INDEX;
}

bool ccArrayContains(const _ccArray* arr, const CCObject* object)
{
    return ccArrayIndexOf(arr, object) != CC_INVALID_INDEX;
}

void ccArrayAppendAll(_ccArray* arr, const _ccArray* plusArr)
{
    // Read the source count first: plusArr may be arr itself.
    const unsigned int n = plusArr->num;
    for (unsigned int i = 0; i < n; ++i) {
        ccArrayAppend(arr, plusArr->arr[i]);
    }
}

void ccArrayAppendAllGrowing(_ccArray* arr, const _ccArray* plusArr)
{
    ccArrayReserveExtra(arr, plusArr->num);
    ccArrayAppendAll(arr, plusArr);
}

void ccArrayInsertAt(_ccArray* arr, CCObject* object, unsigned int index)
{
    ccArrayReserveExtra(arr, 1);
    const unsigned int remaining = arr->num - index;
    if (remaining > 0) {
        std::memmove(&arr->arr[index + 1], &arr->arr[index], sizeof(CCObject*) * remaining);
    }
    object->retain();
    arr->arr[index] = object;
    arr->num++;
}

void ccArrayRemoveAt(_ccArray* arr, unsigned int index, bool releaseObj)
{
    if (releaseObj) {
        arr->arr[index]->release();
    }
    arr->num--;
    const unsigned int remaining = arr->num - index;
    if (remaining > 0) {
        std::memmove(&arr->arr[index], &arr->arr[index + 1], sizeof(CCObject*) * remaining);
    }
}

void ccArrayRemove(_ccArray* arr, CCObject* object, bool releaseObj)
{
    const unsigned int index = ccArrayIndexOf(arr, object);
    if (index != CC_INVALID_INDEX) {
        ccArrayRemoveAt(arr, index, releaseObj);
    }
}

void ccArrayRemoveEach(_ccArray* arr, const _ccArray* minusArr)
{
    for (unsigned int i = 0; i < minusArr->num; ++i) {
        ccArrayRemove(arr, minusArr->arr[i], true);
    }
}

void ccArrayRemoveAll(_ccArray* arr)
{
    while (arr->num > 0) {
        arr->num--;
        arr->arr[arr->num]->release();
    }
}

_ccValueArray* ccValueArrayCreate(unsigned int capacity)
{
    if (capacity == 0) {
        capacity = 1;
    }
    _ccValueArray* arr = static_cast<_ccValueArray*>(std::malloc(sizeof(_ccValueArray)));
    if (arr == nullptr) {
        throw std::bad_alloc();
    }
    arr->num = 0;
    arr->max = capacity;
    arr->arr = allocBlock<void*>(capacity, false);
    return arr;
}

void ccValueArrayDestroy(_ccValueArray* arr)
{
    if (arr == nullptr) {
        return;
    }
    arr->num = 0;
    std::free(arr->arr);
    std::free(arr);
}

void ccValueArrayClear(_ccValueArray* arr)
{
    arr->num = 0;
}

unsigned int ccValueArrayIndexOf(const _ccValueArray* arr, void* value)
{
    for (unsigned int i = 0; i < arr->num; ++i) {
        if (arr->arr[i] == value) {
            return i;
        }
    }
    return CC_INVALID_INDEX;
}

bool ccValueArrayContains(const _ccValueArray* arr, void* value)
{
    return ccValueArrayIndexOf(arr, value) != CC_INVALID_INDEX;
}

static void ccValueArrayDouble(_ccValueArray* arr)
{
    arr->max *= 2;
    arr->arr = reallocBlock(arr->arr, arr->max);
}

void ccValueArrayInsertAt(_ccValueArray* arr, void* value, unsigned int index)
{
    // Doubles before the write when only one slot is free, so a slot stays free after it.
    if (arr->num + 1 == arr->max) {
        ccValueArrayDouble(arr);
    }
    const unsigned int remaining = arr->num - index;
    if (remaining > 0) {
        std::memmove(&arr->arr[index + 1], &arr->arr[index], sizeof(void*) * remaining);
    }
    arr->arr[index] = value;
    arr->num++;
}

void ccValueArrayAppend(_ccValueArray* arr, void* value)
{
    arr->arr[arr->num] = value;
    arr->num++;
    if (arr->num == arr->max) {
        ccValueArrayDouble(arr);
    }
}

void ccValueArrayRemoveAt(_ccValueArray* arr, unsigned int index)
{
    arr->num--;
    const unsigned int remaining = arr->num - index;
    if (remaining > 0) {
        std::memmove(&arr->arr[index], &arr->arr[index + 1], sizeof(void*) * remaining);
    }
}

void ccValueArrayRemove(_ccValueArray* arr, void* value)
{
    const unsigned int index = ccValueArrayIndexOf(arr, value);
    if (index != CC_INVALID_INDEX) {
        ccValueArrayRemoveAt(arr, index);
    }
}
