#include "Classes/data/DataCompare.h"
#include "Classes/data/TextDictionaryRecord.h"
#include "Classes/data/mst/BoardPieceMstCommon.h"
#include "Classes/data/mst/CharacterMstList.h"
#include "Classes/data/mst/EffectGroupMstList.h"
#include "Classes/data/mst/EffectMstList.h"
#include "Classes/data/mst/FootPrintMstList.h"
#include "Classes/data/mst/IconMstList.h"
#include "Classes/data/mst/NpcMstList.h"
#include "Classes/data/text/TextManager.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCString.h"
#include "tests/Classes/data/MstFixture.h"

namespace {

const char* const kDictionaryTableKeys[] = {"F_EFFECT_MST", "F_EFFECT_GROUP_MST", "F_ICON_MST", "F_NPC_MST",
                                            "F_FOOTPRINT_MST", "F_CHARACTER_MST"};

class DictionaryTablesTest : public MstFixture {
protected:
    void SetUp() override
    {
        MstFixture::SetUp();
        ASSERT_TRUE(writer.loadKeys(root.path(), std::vector<std::string>(std::begin(kDictionaryTableKeys),
                                                                           std::end(kDictionaryTableKeys))));
        for (const char* key : kDictionaryTableKeys) DataMstManager::shared()->setLoaderVersion(key, 2);
    }
    void TearDown() override
    {
        EffectMstList::shared()->removeAllObjects();
        EffectGroupMstList::shared()->removeAllObjects();
        IconMstList::shared()->removeAllObjects();
        NpcMstList::shared()->removeAllObjects();
        FootPrintMstList::shared()->removeAllObjects();
        CharacterMstList::shared()->removeAllObjects();
        TextManager::shared()->clearAll();
        MstFixture::TearDown();
    }
    void putTable(const char* fileKey, const char* fileName, const std::vector<std::string>& rows)
    {
        put(std::string("Ver2_") + fileName + ".dat", writer.file(fileKey, rows));
    }
};

TEST_F(DictionaryTablesTest, EffectsAndGroupsByIdWithTheLaterRowWinning)
{
    putTable("F_EFFECT_MST", "MtUTme51",
             {R"({"h5t4yBm2":"5","I1B7wNWc":"1","avX1k34K":"150.5","2HjxCGo6":"spark.png:spark.cgg:spark.cgs"})",
              R"({"2HjxCGo6":"mist","h5t4yBm2":"5","I1B7wNWc":"5"})"});
    putTable("F_EFFECT_GROUP_MST", "QV13cDfh", {R"({"qIy86WvJ":"9","1fVZ3rKd":"0:12","rPHs9p8F":"3:1:4"})"});
    ASSERT_EQ(EffectMstList::shared()->load(), 0);
    ASSERT_EQ(EffectGroupMstList::shared()->load(), 0);
    EffectMst* effect = EffectMstList::shared()->objectForKey(5);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(EffectMstList::shared()->count(), 1u);
    EXPECT_EQ(effect->getKind(), 5);
    EXPECT_EQ(effect->getName(), "mist");
    EXPECT_FLOAT_EQ(effect->getScale(), 0.0f);  // the later row had none
    EffectGroupMst* group = EffectGroupMstList::shared()->objectForKey(9);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getEffectList(), "");
    EXPECT_EQ(group->getSoundList(), "0:12");
    EXPECT_EQ(group->getShakeList(), "3:1:4");

    // A new version starts from an empty table.
    putTable("F_EFFECT_MST", "MtUTme51", {R"({"h5t4yBm2":"6","avX1k34K":"150.5"})"});
    ASSERT_EQ(EffectMstList::shared()->load(), 0);
    EXPECT_EQ(EffectMstList::shared()->objectForKey(5), nullptr);
    EXPECT_FLOAT_EQ(EffectMstList::shared()->objectForKey(6)->getScale(), 150.5f);
}

TEST_F(DictionaryTablesTest, IconsNpcsAndFootprints)
{
    putTable("F_ICON_MST", "VJ3FUp3i",
             {R"({"0HUPxDf1":"3","qtkvrS60":"icon_leaf.png"})", R"({"0HUPxDf1":"3","qtkvrS60":"icon_bark.png"})",
              R"({"0HUPxDf1":"4"})"});
    putTable("F_NPC_MST", "18yvR4pp",
             {R"({"Qvb5N1WT":"21","G4L0YIB2":"Keeper","pJ56sAEo":"npc_keeper.png","w8Ujb6Vf":"4:5:6","7DTnc2Lt":"2"})"});
    putTable("F_FOOTPRINT_MST", "n6kCXf3n",
             {R"({"mJjnb8Q3":"1","89EvGKHx":"2","25oxcKwN":"path"})", R"({"mJjnb8Q3":"3"})"});
    ASSERT_EQ(IconMstList::shared()->load(), 0);
    ASSERT_EQ(NpcMstList::shared()->load(), 0);
    EXPECT_EQ(IconMstList::shared()->getIconName(3), "icon_bark.png");
    EXPECT_EQ(IconMstList::shared()->getIconName(4), "");
    EXPECT_EQ(IconMstList::shared()->getIconName(5), "");
    NpcMst* npc = NpcMstList::shared()->objectForKey(21);
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->getName(), "Keeper");
    EXPECT_EQ(npc->getFileName(), "npc_keeper.png");
    EXPECT_EQ(npc->getIdList(), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(npc->getSecondNumber(), 2);

    // Reading the footprints twice keeps one copy of each row, in file order.
    for (int pass = 0; pass < 2; ++pass) ASSERT_EQ(FootPrintMstList::shared()->load(), 0);
    ASSERT_EQ(FootPrintMstList::shared()->count(), 2u);
    EXPECT_EQ(FootPrintMstList::shared()->objectAtIndex(0)->getText(), "path");
    EXPECT_EQ(FootPrintMstList::shared()->objectAtIndex(1)->getFirstNumber(), 3);
}

TEST_F(DictionaryTablesTest, FootprintsAreFoundByWalkerAndGroundWithTheirAnimation)
{
    putTable("F_FOOTPRINT_MST", "n6kCXf3n",
             {R"({"mJjnb8Q3":"1","89EvGKHx":"2","25oxcKwN":"steps.ssbp:walk_%s"})",
              R"({"mJjnb8Q3":"1","89EvGKHx":"2","25oxcKwN":"second.ssbp:x_%s"})",
              R"({"mJjnb8Q3":"1","89EvGKHx":"3","25oxcKwN":"bare.ssbp"})",
              R"({"mJjnb8Q3":"4","89EvGKHx":"3","25oxcKwN":"f.ssbp:walk_%n%s"})"});
    ASSERT_EQ(FootPrintMstList::shared()->load(), 0);
    FootPrintMst* first = FootPrintMstList::shared()->find(1, 2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPlayerFile(), "steps.ssbp");
    EXPECT_EQ(first->getAnimationName("u"), "walk_u");
    ASSERT_NE(FootPrintMstList::shared()->find(1, 3), nullptr);
    EXPECT_EQ(FootPrintMstList::shared()->find(1, 3)->getAnimationFormat(), "");
    EXPECT_EQ(FootPrintMstList::shared()->find(1, 3)->getAnimationName("u"), "");
    // A format from the file is filled as text: other conversions stay as they are.
    EXPECT_EQ(FootPrintMstList::shared()->find(4, 3)->getAnimationName("dl"), "walk_%ndl");
    EXPECT_EQ(FootPrintMstList::shared()->find(2, 2), nullptr);
}

TEST_F(DictionaryTablesTest, CharactersInFileOrderWithTheirNamesFromTheTextStore)
{
    putTable("F_CHARACTER_MST", "cf29diuR",
             {R"({"GBjEs49R":"14","G4L0YIB2":"file name","H3GZkX8d":"1","Uc1I3hmo":"2","mJjnb8Q3":"3","w8Ujb6Vf":"7:8"})",
              R"({"GBjEs49R":"15"})"});
    for (int pass = 0; pass < 2; ++pass) ASSERT_EQ(CharacterMstList::shared()->load(), 0);
    ASSERT_EQ(CharacterMstList::shared()->count(), 2u);
    CharacterMst* character = CharacterMstList::shared()->getCharacter(14);
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->getIdList(), (std::vector<int>{7, 8}));
    EXPECT_EQ(character->getThirdNumber(), 3);
    character->setIdList("9");
    EXPECT_EQ(character->getIdList(), std::vector<int>{9});
    TextManager::shared()->getMstTexts()["MST_CHARACTER_NAME_14"] = "Lantern bearer";
    EXPECT_EQ(character->getName(), "Lantern bearer");
    EXPECT_EQ(CharacterMstList::shared()->getCharacter(15)->getName(), "MST_CHARACTER_NAME_15");
    EXPECT_EQ(CharacterMstList::shared()->getCharacter(16), nullptr);
}

TEST(BoardPieceAndCompareTest, NumbersAndOrder)
{
    BoardPieceMstCommon* piece = new BoardPieceMstCommon();
    piece->setId(40);
    piece->setNumber(6, 9);
    piece->setNumber(7, 1);
    EXPECT_EQ(piece->getNumber(1), 40);
    EXPECT_EQ(piece->getNumber(6), 9);
    EXPECT_EQ(piece->getNumber(7), 0);
    piece->release();

    engine::CCDouble low(1.5), high(2.5), same(1.5);
    EXPECT_EQ(compareByDouble(&low, &high), -1);
    EXPECT_EQ(compareByDouble(&high, &low), 1);
    EXPECT_EQ(compareByDouble(&low, &same), 0);
}

TEST(TextDictionaryRecordTest, SizesFromTheTextsUnderTheirKeys)
{
    TextDictionaryRecord* record = new TextDictionaryRecord();
    EXPECT_EQ(record->getSize("frame").width, 0.0f);  // no dictionary yet
    engine::CCDictionary* texts = new engine::CCDictionary();
    texts->setObjectForKey(engine::CCString::create("{120,48.5}"), "frame");
    texts->setObjectForKey(engine::CCString::create("wide"), "bad");
    texts->setObjectForKey(new engine::CCDouble(3.0), "number");
    texts->objectForKey("number")->release();
    record->setTexts(texts);
    texts->release();
    const struct {
        const char* key;
        float width;
        float height;
    } cases[] = {{"frame", 120.0f, 48.5f}, {"bad", 0.0f, 0.0f}, {"number", 0.0f, 0.0f}, {"missing", 0.0f, 0.0f}};
    for (const auto& c : cases) {
        const engine::CCSize size = record->getSize(c.key);
        EXPECT_EQ(size.width, c.width) << c.key;
        EXPECT_EQ(size.height, c.height) << c.key;
    }
    record->release();
    engine::CCPoolManager::sharedPoolManager()->pop();
}

}  // namespace
