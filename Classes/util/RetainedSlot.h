#pragma once
// A member that holds a retained reference: the new value is retained before the old one is
// released, so giving a slot the object it already holds never frees it.

template <class T>
void replaceRetained(T*& slot, T* value)
{
    if (slot == value)
        return;
    if (value)
        value->retain();
    if (slot)
        slot->release();
    slot = value;
}
