#include "Classes/util/CollectionHelpers.h"

#include "engine/CCInteger.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The kind of a test element is its integer value.
int collectionHelpersTestKind(engine::CCObject* object)
{
    return static_cast<engine::CCInteger*>(object)->getValue();
}

std::vector<int> collectionHelpersTestValues(engine::CCArray* array)
{
    std::vector<int> values;
    for (engine::CCObject* object : *array) values.push_back(collectionHelpersTestKind(object));
    return values;
}

engine::CCArray* collectionHelpersTestArray(std::initializer_list<int> values)
{
    engine::CCArray* array = engine::CCArray::create();
    for (int value : values) array->addObject(engine::CCInteger::create(value));
    return array;
}

TEST(CollectionHelpersTest, CountsAndIndexedAccess)
{
    engine::CCArray* array = engine::CCArray::create();
    EXPECT_TRUE(isEmptyOrNull(array));
    EXPECT_TRUE(isEmptyOrNull(static_cast<engine::CCArray*>(nullptr)));
    EXPECT_TRUE(isEmptyOrNull(static_cast<engine::CCDictionary*>(nullptr)));
    for (int i = 0; i < 98; ++i) array->addObject(engine::CCInteger::create(i));
    EXPECT_FALSE(isOverCapacity(array));
    array->addObject(engine::CCInteger::create(98));
    EXPECT_TRUE(isOverCapacity(array));
    EXPECT_TRUE(hasMoreThanOne(array));
    EXPECT_EQ(intAt(array, 5), 5);
    EXPECT_EQ(intAt(array, 99), 0);
    EXPECT_EQ(intAt(array, -1), 0);
    EXPECT_EQ(objectAtOrNull(array, 99), nullptr);
    EXPECT_EQ(indexOfObjectOrNone(array, nullptr), 0xffffffffu);
    EXPECT_EQ(indexOfObjectOrNone(array, engine::CCInteger::create(5)), 0xffffffffu);
    EXPECT_EQ(indexOfObjectOrNone(array, array->objectAtIndex(7)), 7u);
}

TEST(CollectionHelpersTest, EditsKeepOrderAndOwnership)
{
    engine::CCArray* array = collectionHelpersTestArray({1, 4, 4, 2, 4});
    engine::CCInteger* stranger = engine::CCInteger::create(9);
    replaceObject(array, stranger, engine::CCInteger::create(8));
    EXPECT_EQ(collectionHelpersTestValues(array), (std::vector<int>{1, 4, 4, 2, 4}));
    engine::CCObject* old = array->objectAtIndex(3);
    old->retain();
    const unsigned int held = old->retainCount();
    replaceObject(array, old, stranger);
    EXPECT_EQ(old->retainCount(), held - 1);  // the array let go of it
    old->release();
    removeWhere(array, [](engine::CCObject* object) { return collectionHelpersTestKind(object) == 4; });
    EXPECT_EQ(collectionHelpersTestValues(array), (std::vector<int>{1, 9}));

    engine::CCDictionary* dictionary = engine::CCDictionary::create();
    int key = 0;
    for (int kind : {2, 1, 2, 3}) dictionary->setObjectForIntKey(engine::CCInteger::create(kind), key++);
    rebuildKindTwoLast(dictionary, array, collectionHelpersTestKind);
    EXPECT_EQ(collectionHelpersTestValues(array), (std::vector<int>{1, 3, 2, 2}));

    // Odd values cannot act.
    engine::CCArray* units = collectionHelpersTestArray({2, 1, 4, 6});
    auto canAct = [](engine::CCObject* object) { return collectionHelpersTestKind(object) % 2 == 0; };
    EXPECT_EQ(findActingUnitIndex(units, units->objectAtIndex(2), canAct), 1);
    EXPECT_EQ(findActingUnitIndex(units, units->objectAtIndex(1), canAct), 3);
    EXPECT_EQ(findActingUnitIndex(units, stranger, canAct), 3);
}

}  // namespace
