#include "Classes/data/BitDataBase.h"
#include "Classes/data/ColorString.h"
#include "Classes/data/SortedIntArray.h"
#include "Classes/data/UString.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/label_nodes/CCLabelTTF.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<int> sortedValues(const SortedIntArray& set)
{
    std::vector<int> out;
    for (int i = 0; i < set.count(); ++i) out.push_back(set.valueAt(i));
    return out;
}

TEST(SortedIntArrayTest, KeepsAscendingUniqueValues)
{
    SortedIntArray* set = new SortedIntArray();
    EXPECT_EQ(set->indexOf(4), -1);
    EXPECT_EQ(set->insertionIndex(4), 0);
    std::vector<bool> added;
    for (int v : {5, 3, 9, 3}) added.push_back(set->addUnique(v));
    EXPECT_EQ(added, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(sortedValues(*set), (std::vector<int>{3, 5, 9}));

    EXPECT_EQ(set->indexOf(9), 2);
    EXPECT_EQ(set->insertionIndex(5), 1);
    EXPECT_EQ(set->insertionIndex(4), 1);
    EXPECT_EQ(set->insertionIndex(100), 3);
    EXPECT_EQ(set->insertionIndex(-7), 0);

    EXPECT_FALSE(set->remove(4));
    EXPECT_EQ(set->count(), 3);
    EXPECT_TRUE(set->remove(5));
    EXPECT_EQ(sortedValues(*set), (std::vector<int>{3, 9}));
    set->release();
}

TEST(SortedIntArrayTest, ManyValuesInAnyOrderComeOutSorted)
{
    SortedIntArray* set = new SortedIntArray(4);
    for (int i = 0; i < 200; ++i) set->addUnique((i * 73) % 101 - 50);
    ASSERT_EQ(set->count(), 101);
    for (int i = 0; i < set->count(); ++i) EXPECT_EQ(set->valueAt(i), i - 50);
    set->release();
}

TEST(UStringTest, CopiesBytesWithATerminatorAndKeepsThemOnEmptySets)
{
    const unsigned char raw[] = {'a', 0, 'b'};
    UString* bytes = new UString(raw, 3);
    ASSERT_NE(bytes->getData(), raw);
    EXPECT_EQ(bytes->getLength(), 3u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes->getData()), 3), std::string("a\0b", 3));
    EXPECT_EQ(bytes->getData()[3], 0);

    bytes->setBytes(nullptr, 5);
    bytes->setBytes("zz", 0);
    EXPECT_EQ(bytes->getLength(), 3u);
    bytes->setBytes("xy", 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes->getData())), "xy");
    bytes->release();

    // Nothing to free: the sanitizers watch the destructor.
    UString* empty = new UString();
    EXPECT_EQ(empty->getData(), nullptr);
    EXPECT_EQ(empty->getLength(), 0u);
    empty->release();
}

TEST(ColorStringTest, KeepsItsPieceAndRetainsItsLabel)
{
    ColorString* piece = new ColorString("grain", engine::ccColor3B{10, 20, 30}, 18, 1, 2);
    EXPECT_EQ(piece->getText(), "grain");
    EXPECT_EQ(piece->getColor().g, 20);
    piece->setText("husk");
    piece->setColor(engine::ccColor3B{1, 2, 3});
    EXPECT_EQ(piece->getText(), "husk");
    EXPECT_EQ(piece->getColor().b, 3);
    EXPECT_EQ(piece->getFontSize(), 18);

    engine::CCLabelTTF* label = new engine::CCLabelTTF();
    piece->setLabel(label);
    EXPECT_EQ(label->retainCount(), 2u);
    piece->setLabel(label);
    EXPECT_EQ(label->retainCount(), 2u);
    piece->release();
    EXPECT_EQ(label->retainCount(), 1u);
    label->release();
}

TEST(BitDataBaseTest, ReadsFlagsMostSignificantBitFirst)
{
    BitDataBase* bits = new BitDataBase();
    EXPECT_EQ(bits->getBits(), "");
    bits->setBits("A");
    const struct {
        unsigned int index;
        bool on;
    } cases[] = {{0, true}, {1, false}, {2, true}, {3, false}, {4, false}, {400, false}};
    for (const auto& c : cases) EXPECT_EQ(bits->isFlagOn(c.index), c.on) << c.index;

    bits->setBits("0F8z");
    EXPECT_FALSE(bits->isFlagOn(3));
    EXPECT_TRUE(bits->isFlagOn(4));
    EXPECT_TRUE(bits->isFlagOn(7));
    EXPECT_TRUE(bits->isFlagOn(8));
    EXPECT_FALSE(bits->isFlagOn(9));
    EXPECT_FALSE(bits->isFlagOn(12));  // not a hexadecimal digit
    bits->release();
}

TEST(BitDataBaseTest, ChangingAFlagRewritesItsDigitAndReportsAChange)
{
    BitDataBase* bits = BitDataBase::create();
    bits->retain();
    EXPECT_TRUE(bits->setFlag(9, true));  // digit 2, second bit
    EXPECT_EQ(bits->getBits(), "004");
    EXPECT_FALSE(bits->setFlag(9, true));
    EXPECT_FALSE(bits->setFlag(30, false));  // off beyond the end: nothing to write
    EXPECT_EQ(bits->getBits(), "004");

    bits->setBits("F");
    EXPECT_TRUE(bits->setFlag(0, false));
    EXPECT_EQ(bits->getBits(), "7");
    EXPECT_FALSE(bits->setFlag(0, false));
    EXPECT_TRUE(bits->setFlag(0, true));
    EXPECT_EQ(bits->getBits(), "f");
    bits->release();
    engine::CCPoolManager::sharedPoolManager()->pop();
}

}  // namespace
