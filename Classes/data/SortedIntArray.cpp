#include "Classes/data/SortedIntArray.h"

SortedIntArray::SortedIntArray() : values(new GenericArray<engine::CCInteger*>())
{
    values->init();
}

SortedIntArray::SortedIntArray(unsigned int capacity) : values(new GenericArray<engine::CCInteger*>(capacity)) {}

SortedIntArray::~SortedIntArray()
{
    if (values != nullptr) values->release();
    values = nullptr;
}

SortedIntArray* SortedIntArray::create()
{
    SortedIntArray* array = new SortedIntArray();
    array->autorelease();
    return array;
}

int SortedIntArray::search(int value, bool& found) const
{
    found = false;
    int lo = 0;
    int hi = count() - 1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        const int at = valueAt(mid);
        if (at < value) {
            lo = mid + 1;
        } else if (at > value) {
            hi = mid - 1;
        } else {
            found = true;
            return mid;
        }
    }
    return lo < count() ? lo : count();
}

int SortedIntArray::indexOf(int value) const
{
    bool found = false;
    const int index = search(value, found);
    return found ? index : -1;
}

int SortedIntArray::insertionIndex(int value) const
{
    bool found = false;
    return search(value, found);
}

bool SortedIntArray::addUnique(int value)
{
    bool found = false;
    const int index = search(value, found);
    if (found) return false;
    values->insertObject(engine::CCInteger::create(value), static_cast<unsigned int>(index));
    return true;
}

bool SortedIntArray::remove(int value)
{
    const int index = indexOf(value);
    if (index < 0) return false;
    values->removeObjectAtIndex(static_cast<unsigned int>(index));
    return true;
}

int SortedIntArray::count() const
{
    return static_cast<int>(values->count());
}

int SortedIntArray::valueAt(int index) const
{
    return values->objectAtIndex(static_cast<unsigned int>(index))->getValue();
}
