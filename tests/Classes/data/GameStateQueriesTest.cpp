// Queries over the player state and the master data: world kinds, a beast's status, the
// detail text of equipment and the skills an item would teach a unit.

#include "Classes/mission/WorldMstList.h"
#include "Classes/unit/AbilityMstList.h"
#include "Classes/unit/MagicMstList.h"
#include "Classes/unit/UnitLearnSkillInfo.h"
#include "Classes/unit/UserBeastInfo.h"
#include "Classes/util/CollectionHelpers.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCInteger.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class GameStateQueriesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MagicMstList::shared()->add(MagicMst::create(1, 2, 3));  // black magic of rank 3
        MagicMstList::shared()->add(MagicMst::create(2, 1, 1));
        AbilityMstList::shared()->add(AbilityMst::create(10, 0, '0', ""));
        AbilityMstList::shared()->add(AbilityMst::create(11, 0, '0', "100,200"));
        AbilityMstList::shared()->add(AbilityMst::create(12, 1, '1', ""));  // may be listed again
        AbilityMstList::shared()->add(AbilityMst::create(13, 2, '1', ""));  // marker without kind 1
        unit = UnitInfoBase::create(300, "u-1");
        unit->setMagicLevel(2, 2);
        unit->setMagicLevel(1, 5);
    }
    void TearDown() override
    {
        MagicMstList::shared()->clear();
        AbilityMstList::shared()->clear();
        WorldMstList::shared()->clear();
        BeastStatusMstList::shared()->clear();
        BeastSkillMstList::shared()->clear();
        UserBeastInfo::setPieceBonusRule(nullptr);
        engine::CCPoolManager::sharedPoolManager()->pop();
    }

    struct Listed {
        int skillId, status;
        bool operator==(const Listed& other) const { return skillId == other.skillId && status == other.status; }
    };
    static std::vector<Listed> listed(engine::CCArray* list)
    {
        std::vector<Listed> out;
        for (engine::CCObject* object : *list) {
            auto* info = static_cast<UnitLearnSkillInfo*>(object);
            out.push_back({info->getSkillId(), info->getStatus()});
        }
        return out;
    }

    UnitInfoBase* unit = nullptr;
};

TEST_F(GameStateQueriesTest, WorldKindOne)
{
    WorldMstList::shared()->add(WorldMst::create(1, 1));
    WorldMstList::shared()->add(WorldMst::create(2, 2));
    EXPECT_TRUE(isWorldKind1(1));
    EXPECT_FALSE(isWorldKind1(2));
    EXPECT_TRUE(isWorldKind1(3)) << "a world without record counts as kind 1";
}

TEST_F(GameStateQueriesTest, BeastStatusIsLookedUpAgainAndBonusesRecomputed)
{
    BeastStatusMstList::shared()->add(BeastStatusMst::create(5, 2, 70));
    BeastStatusMstList::shared()->add(BeastStatusMst::create(5, 3, 71));  // skill 71 unknown
    BeastSkillMstList::shared()->add(BeastSkillMst::create(70));
    UserBeastInfo::setPieceBonusRule([](const UserBeastInfo&, const std::vector<int>& pieces, std::map<int, int>& totals) {
        for (int piece : pieces) totals[piece % 2] += piece;
    });
    UserBeastInfo* beast = UserBeastInfo::create(5, 2);
    beast->updateStatus("1,4,5");
    ASSERT_NE(beast->getStatusMst(), nullptr);
    EXPECT_EQ(beast->getSkillMst(), BeastSkillMstList::shared()->get(70));
    EXPECT_EQ(beast->getBonusTotal(1), 6);
    EXPECT_EQ(beast->getBonusTotal(0), 4);

    beast->setLevel(3);
    beast->updateStatus("");
    EXPECT_EQ(beast->getStatusMst()->getSkillId(), 71);
    EXPECT_EQ(beast->getSkillMst(), nullptr) << "the old skill is not kept";
    EXPECT_EQ(beast->getBonusTotal(1), 0);
    beast->setLevel(9);
    beast->updateStatus("2");
    EXPECT_EQ(beast->getStatusMst(), nullptr);
    EXPECT_EQ(beast->getBonusTotal(0), 2);
}

TEST_F(GameStateQueriesTest, EquipmentDetailText)
{
    struct Case {
        const char* condition;
        const char* skills;
        const char* text;
    } cases[] = {{"", "Fire+", "Fire+"}, {"Knights", "", "Knights"}, {"Knights", "Fire+", "Knights Fire+"}, {"", "", ""}};
    for (const Case& c : cases) {
        EquipItemMst* item = EquipItemMst::create(1, EquipItemMst::kEquipmentKind);
        item->setConditionText(c.condition);
        item->setSkillText(c.skills);
        EXPECT_EQ(buildEquipDetailText(item, nullptr, 0), c.text);
    }
    EXPECT_EQ(buildEquipDetailText(nullptr, unit, 0), "");
}

TEST_F(GameStateQueriesTest, MagicOfMateriaAgainstTheUnitsLevel)
{
    EquipItemMst* materia = EquipItemMst::create(40, EquipItemMst::kMateriaKind);
    materia->setMagicIds("1,99");
    materia->addProperty(EquipItemMst::kPropertyMagic, 2);
    materia->addProperty(EquipItemMst::kPropertyAbility, 10);  // not a magic

    engine::CCArray* out = engine::CCArray::create();
    collectItemLearnSkills(unit, kLearnSkillMagic, materia, nullptr, out, false, false);
    EXPECT_EQ(listed(out), (std::vector<Listed>{{1, 2}, {2, 0}})) << "rank 3 over level 2; unknown 99 skipped";
    auto* first = static_cast<UnitLearnSkillInfo*>(out->objectAtIndex(0));
    EXPECT_EQ(first->getItemKind(), 22);
    EXPECT_EQ(first->getItemId(), 40);
    EXPECT_EQ(first->getSkill(), MagicMstList::shared()->get(1));

    collectItemLearnSkills(unit, kLearnSkillMagic, materia, nullptr, out, false, false);
    EXPECT_EQ(out->count(), 2u) << "a second call adds nothing new";

    engine::CCArray* learnable = engine::CCArray::create();
    collectItemLearnSkills(unit, kLearnSkillMagic, materia, nullptr, learnable, true, false);
    EXPECT_EQ(listed(learnable), (std::vector<Listed>{{2, 0}}));

    EquipItemMst* sword = EquipItemMst::create(41, EquipItemMst::kEquipmentKind);
    sword->setMagicIds("1");
    engine::CCArray* fromSword = engine::CCArray::create();
    collectItemLearnSkills(unit, kLearnSkillMagic, sword, out, fromSword, false, false);
    EXPECT_EQ(fromSword->count(), 0u) << "already in list A";
    collectItemLearnSkills(unit, kLearnSkillMagic, sword, out, fromSword, false, true);
    EXPECT_EQ(listed(fromSword), (std::vector<Listed>{{1, 0}})) << "equipment magic is never held back";

    EquipItemMst* plain = EquipItemMst::create(42, EquipItemMst::kMateriaKind);
    collectItemLearnSkills(unit, kLearnSkillMagic, plain, nullptr, fromSword, false, false);
    EXPECT_EQ(fromSword->count(), 1u) << "no ids";
}

TEST_F(GameStateQueriesTest, AbilitiesRestrictionsAndRepeats)
{
    EquipItemMst* sword = EquipItemMst::create(50, EquipItemMst::kEquipmentKind);
    sword->setAbilityIds("10,11,12,13");
    sword->addProperty(EquipItemMst::kPropertyAbility, 12);
    sword->addProperty(EquipItemMst::kPropertyAbility, 13);

    engine::CCArray* out = engine::CCArray::create();
    collectItemLearnSkills(unit, kLearnSkillAbility, sword, nullptr, out, false, false);
    EXPECT_EQ(listed(out), (std::vector<Listed>{{10, 0}, {11, 3}, {12, 0}, {13, 0}, {12, 0}}))
        << "11 is for units 100 and 200 only; a kind-1 ability marked '1' repeats";

    UnitInfoBase* allowed = UnitInfoBase::create(200, "u-2");
    engine::CCArray* forAllowed = engine::CCArray::create();
    collectItemLearnSkills(allowed, kLearnSkillAbility, sword, nullptr, forAllowed, true, false);
    EXPECT_EQ(listed(forAllowed), (std::vector<Listed>{{10, 0}, {11, 0}, {12, 0}, {13, 0}, {12, 0}}));
    engine::CCArray* onlyLearnable = engine::CCArray::create();
    collectItemLearnSkills(unit, kLearnSkillAbility, sword, nullptr, onlyLearnable, true, false);
    EXPECT_EQ(onlyLearnable->count(), 4u);
}

TEST_F(GameStateQueriesTest, SetIntAtReplacesOrAppends)
{
    engine::CCArray* list = engine::CCArray::create();
    for (int value : {1, 2}) list->addObject(engine::CCInteger::create(value));
    engine::CCObject* old = list->objectAtIndex(1);
    old->retain();
    const unsigned int held = old->retainCount();
    setIntAt(list, 1, 20);
    EXPECT_EQ(old->retainCount(), held - 1) << "the replaced integer is released";
    old->release();
    setIntAt(list, 2, 30);
    setIntAt(list, -1, 40);
    setIntAt(list, 9, 50);
    std::vector<int> values;
    for (int i = 0; i < static_cast<int>(list->count()); ++i) values.push_back(intAt(list, i));
    EXPECT_EQ(values, (std::vector<int>{1, 20, 30, 40, 50}));
}

}  // namespace
