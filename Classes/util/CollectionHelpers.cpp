#include "Classes/util/CollectionHelpers.h"

#include "engine/CCInteger.h"
#include "engine/support/ccCArray.h"

bool isEmptyOrNull(engine::CCArray* array)
{
    return array == nullptr || array->count() == 0;
}

bool isEmptyOrNull(engine::CCDictionary* dictionary)
{
    return dictionary == nullptr || dictionary->count() == 0;
}

bool hasMoreThanOne(engine::CCArray* array)
{
    return array != nullptr && array->count() > 1;
}

bool isOverCapacity(engine::CCArray* array)
{
    return array != nullptr && array->count() > 98;
}

int intAt(engine::CCArray* array, int index)
{
    auto* value = dynamic_cast<engine::CCInteger*>(objectAtOrNull(array, index));
    return value ? value->getValue() : 0;
}

engine::CCObject* objectAtOrNull(engine::CCArray* array, int index)
{
    if (array == nullptr || index < 0 || static_cast<unsigned int>(index) >= array->count()) return nullptr;
    return array->objectAtIndex(static_cast<unsigned int>(index));
}

unsigned int indexOfObjectOrNone(engine::CCArray* array, engine::CCObject* object)
{
    if (array == nullptr || object == nullptr) return CC_INVALID_INDEX;
    return array->indexOfObject(object);
}

void replaceObject(engine::CCArray* array, engine::CCObject* old, engine::CCObject* replacement)
{
    const unsigned int index = indexOfObjectOrNone(array, old);
    if (index == CC_INVALID_INDEX || replacement == nullptr) return;
    array->replaceObjectAtIndex(index, replacement, true);
}
