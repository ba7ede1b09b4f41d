// The unit and party data the screens share: a unit's skills that pass their check, the decks'
// members and names, the summoned beasts linked to the deck members and the panels' "nothing"
// overlays.

#include "Classes/ui/UICacheTable.h"
#include "Classes/unit/UnitLearnSkillInfo.h"
#include "Classes/unit/UserBeastInfoList.h"
#include "Classes/unit/UserPartyDeck.h"
#include "Classes/unit/UserPartyDeckList.h"

#include "engine/CCAutoreleasePool.h"
#include "engine/CCNode.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

class UnitDeckDataTest : public ::testing::Test {
protected:
    void SetUp() override { engine::CCPoolManager::sharedPoolManager()->push(); }
    void TearDown() override
    {
        setUnitSkillListBuilder(nullptr);
        UserBeastInfoList::shared()->removeAllObjects();
        UserPartyDeckList::setShared(nullptr);
        UICacheTable::purgeShared();
        engine::CCPoolManager::sharedPoolManager()->pop();
    }

    static UserBeastInfo* addBeast(int beastId, const std::string& link)
    {
        UserBeastInfo* beast = UserBeastInfo::create(beastId, 1);
        beast->setUnitLink(link);
        UserBeastInfoList::shared()->addObject(beast);
        return beast;
    }
    static std::vector<std::string> links()
    {
        std::vector<std::string> result;
        UserBeastInfoList* beasts = UserBeastInfoList::shared();
        for (unsigned int i = 0; i < beasts->count(); ++i) result.push_back(beasts->objectAtIndex(i)->getUnitLink());
        return result;
    }
};

}  // namespace

TEST_F(UnitDeckDataTest, SkillIdsPassingTheCheckKeepTheListOrder)
{
    UnitInfoBase* unit = UnitInfoBase::create(7, "u-7");
    EXPECT_TRUE(getSkillIdsPassingCheck(unit).empty()) << "no skill list without a builder";

    UnitInfoBase* seen = nullptr;
    setUnitSkillListBuilder([&seen](UnitInfoBase* of, engine::CCArray* out) {
        seen = of;
        out->addObject(UnitLearnSkillInfo::create(nullptr, 30, UnitLearnSkillInfo::kLearnable, 21, 1));
        out->addObject(UnitLearnSkillInfo::create(nullptr, 12, UnitLearnSkillInfo::kMagicLevelTooLow, 22, 2));
        out->addObject(engine::CCNode::create());  // not a skill record
        out->addObject(UnitLearnSkillInfo::create(nullptr, 5, UnitLearnSkillInfo::kLearnable, 22, 3));
        out->addObject(UnitLearnSkillInfo::create(nullptr, 9, UnitLearnSkillInfo::kNotForUnit, 21, 4));
    });
    EXPECT_EQ(getSkillIdsPassingCheck(unit), (std::vector<int>{30, 5}));
    EXPECT_EQ(seen, unit);
    EXPECT_TRUE(getSkillIdsPassingCheck(nullptr).empty());
}

TEST_F(UnitDeckDataTest, DeckMembersNamesAndLookup)
{
    UserPartyDeck* deck = UserPartyDeck::create(2);
    EXPECT_TRUE(deck->addMember(0, 1, "u-1"));
    EXPECT_TRUE(deck->addMember(1, 4, "u-4"));
    // Invalid members are refused: a kind other than 0 or 1, a slot outside 0 to 4, no unit.
    EXPECT_FALSE(deck->addMember(2, 0, "u-x"));
    EXPECT_FALSE(deck->addMember(1, 5, "u-x"));
    EXPECT_FALSE(deck->addMember(1, -1, "u-x"));
    EXPECT_FALSE(deck->addMember(1, 0, ""));
    EXPECT_EQ(deck->membersToText(), "0:1:u-1,1:4:u-4");
    EXPECT_EQ(deck->getUnitIdAtSlot(4), "u-4");
    EXPECT_EQ(deck->getUnitIdAtSlot(0), "");
    EXPECT_EQ(UserPartyDeck::create(0)->membersToText(), "");

    deck->setName("Vanguard");
    EXPECT_EQ(deck->getName(), "Vanguard");
    // The default name is its text (here the key itself, no texts loaded) and the number.
    deck->setName(UserPartyDeck::kDefaultNameKey);
    EXPECT_EQ(deck->getName(), std::string(UserPartyDeck::kDefaultNameKey) + "3");

    UserPartyDeckList* decks = UserPartyDeckList::create();
    decks->addObject(UserPartyDeck::create(1));
    decks->addObject(deck);
    EXPECT_EQ(decks->getPartyDeck(2), deck);
    EXPECT_EQ(decks->getPartyDeck(0), nullptr);
}

TEST_F(UnitDeckDataTest, RefreshingDeckBeastLinksRelinksEveryDeckOfTheSetInUse)
{
    addBeast(101, "stale");
    addBeast(102, "stale");
    addBeast(103, "stale");
    EXPECT_EQ(UserBeastInfoList::shared()->findBeast(102)->getBeastId(), 102);
    EXPECT_EQ(UserBeastInfoList::shared()->findBeast(104), nullptr);

    refreshDeckBeastLinks();  // no deck set in use: the links are only cleared
    EXPECT_EQ(links(), (std::vector<std::string>{"", "", ""}));

    UserPartyDeck* first = UserPartyDeck::create(0);
    first->addMember(0, 0, "u-a");
    first->addMember(1, 2, "u-b");
    // Slot 0 and 2 hold members, slot 4 none; beast 999 is not the player's.
    first->setBeastSlots({101, 999, 0, 0, 102});
    UserPartyDeck* second = UserPartyDeck::create(1);
    second->addMember(0, 3, "u-c");
    second->setBeastSlots({0, 0, 0, 103, 0});
    UserPartyDeckList* decks = UserPartyDeckList::create();
    decks->addObject(first);
    decks->addObject(second);
    UserPartyDeckList::setShared(decks);

    UserBeastInfoList::shared()->findBeast(102)->setUnitLink("stale");
    refreshDeckBeastLinks();
    EXPECT_EQ(links(), (std::vector<std::string>{"u-a", "", "u-c"}));
}

TEST_F(UnitDeckDataTest, NothingPanelsByIdInTheirOwnGroup)
{
    UICacheTable* table = UICacheTable::shared();
    EXPECT_FALSE(hasNothingPanel(table, 3)) << "no group yet";
    table->setNode("panel_nothing", "3", engine::CCNode::create());
    table->setNode("panel_mask", "4", engine::CCNode::create());
    EXPECT_TRUE(hasNothingPanel(table, 3));
    EXPECT_FALSE(hasNothingPanel(table, 4)) << "another group's panel";
    EXPECT_FALSE(hasNothingPanel(nullptr, 3));
}
