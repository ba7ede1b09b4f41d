#include "Classes/util/PieceData.h"

#include "engine/CCObject.h"

#include <gtest/gtest.h>

namespace {

TEST(PieceDataTest, FreshRecordAndOwnershipOfTheMasterRecordAndNodeFive)
{
    auto* piece = new PieceData();
    EXPECT_EQ(piece->getTag(), -1);
    EXPECT_EQ(piece->getPieceId(), 0);
    EXPECT_EQ(piece->getSubState(), 0);
    EXPECT_TRUE(piece->getLinkedPieceIds().empty());
    EXPECT_TRUE(piece->getPosition().equals(engine::CCPoint(0, 0)));
    EXPECT_TRUE(piece->getPosition2().equals(engine::CCPoint(0, 0)));

    auto* record = new engine::CCObject();
    auto* other = new engine::CCObject();
    auto* node = new engine::CCObject();
    piece->setPieceMst(record);
    piece->setPieceMst(record);
    EXPECT_EQ(record->retainCount(), 2u);
    piece->setPieceMst(other);
    EXPECT_EQ(record->retainCount(), 1u);
    piece->setNode5(node);
    piece->setNode1(node);  // a plain reference
    EXPECT_EQ(node->retainCount(), 2u);
    piece->addLinkedPieceId(4);
    piece->addLinkedPieceId(9);
    EXPECT_EQ(piece->getLinkedPieceIds(), (std::vector<int>{4, 9}));

    piece->release();
    EXPECT_EQ(other->retainCount(), 1u);
    EXPECT_EQ(node->retainCount(), 1u);
    record->release();
    other->release();
    node->release();
}

}  // namespace
