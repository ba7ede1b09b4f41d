#pragma once
// Sort comparisons over boxed engine values.

#include "engine/CCDouble.h"

// -1 when a's value is smaller, 1 when it is larger, else 0.
inline int compareByDouble(const engine::CCDouble* a, const engine::CCDouble* b)
{
    if (a->getValue() < b->getValue()) return -1;
    if (a->getValue() > b->getValue()) return 1;
    return 0;
}
