#ifndef ENGINE_SUPPORT_CCINLINEARRAY_H
#define ENGINE_SUPPORT_CCINLINEARRAY_H

// An object array whose first slots live inside its owner's record (a scheduler's or an action
// manager's per-target entry): most owners never need more, so the per-frame walk reaches the
// elements without another block in between. More elements move the slots out into a block of
// the C allocator's, which then doubles like any _ccArray.
//
// Also the index of a walk over such an array while its elements are removed under it.

#include "engine/support/ccCArray.h"

#include <cstdlib>
#include <cstring>
#include <new>

// Points the array at the owner's `count` inline slots, empty.
inline void ccInlineArrayInit(_ccArray* arr, engine::CCObject** slots, unsigned int count)
{
    arr->num = 0;
    arr->max = count;
    arr->arr = slots;
}

// Room for one more element: out of the inline slots into a zero-filled block of `firstBlock`
// slots (more than `count`), later by doubling.
inline void ccInlineArrayReserveOne(_ccArray* arr, engine::CCObject** slots, unsigned int count,
                                    unsigned int firstBlock)
{
    if (arr->num < arr->max)
        return;
    if (arr->arr != slots) {
        ccArrayReserveExtra(arr, 1);
        return;
    }
    auto** block = static_cast<engine::CCObject**>(std::calloc(firstBlock, sizeof(engine::CCObject*)));
    if (block == nullptr)
        throw std::bad_alloc();
    std::memcpy(block, slots, sizeof(engine::CCObject*) * count);
    arr->arr = block;
    arr->max = firstBlock;
}

// Frees the block once the elements have been removed; nothing while they are inline.
inline void ccInlineArrayFreeBlock(_ccArray* arr, engine::CCObject** slots)
{
    if (arr->arr != slots)
        std::free(arr->arr);
    arr->arr = slots;
}

// A walk's index that a removal moved back from 0: it stands before every element, and the
// walk's increment brings it to 0.
constexpr unsigned int CC_WALK_BEFORE_FIRST = 0xFFFFFFFFu;

// After the element at `removed` left the array, the walk goes on with the element that moved
// into the freed place: an index at or after it moves back. Moved back from 0 it wraps to
// CC_WALK_BEFORE_FIRST, and later removals leave it there instead of wrapping again and ending
// the walk early.
inline void ccWalkIndexAfterRemoval(unsigned int& index, unsigned int removed)
{
    if (index != CC_WALK_BEFORE_FIRST && index >= removed)
        --index;
}

#endif
