// geometry from text.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/CCGeometry.h"

using namespace engine;

namespace {

void expectPoint(const CCPoint& p, float x, float y)
{
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
}

void expectRect(const CCRect& r, float x, float y, float w, float h)
{
    EXPECT_EQ(r.origin.x, x);
    EXPECT_EQ(r.origin.y, y);
    EXPECT_EQ(r.size.width, w);
    EXPECT_EQ(r.size.height, h);
}

} // namespace

TEST(SplitBracedPair, SplitsIntoTwoPiecesWithoutTrimming)
{
    std::vector<std::string> pieces;
    ASSERT_TRUE(splitBracedPair("{1.5, -2}", pieces));
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], "1.5");
    EXPECT_EQ(pieces[1], " -2");
    // Text around the braces is ignored.
    ASSERT_TRUE(splitBracedPair("ab{3,4}cd", pieces));
    EXPECT_EQ(pieces[0], "3");
    EXPECT_EQ(pieces[1], "4");
}

TEST(SplitBracedPair, FailsOnMalformedTextWithNoPieces)
{
    const char* bad[] = {"", "{}", "}1,2{", "{1,2", "1,2}", "{1,2,3}", "{1}", "{,2}", "{1,}", "1,2", "{{1,2}}",
                         "{1,{2}"};
    for (const char* text : bad) {
        std::vector<std::string> pieces{"stale"};
        EXPECT_FALSE(splitBracedPair(text, pieces)) << text;
        EXPECT_TRUE(pieces.empty()) << text;
    }
    std::vector<std::string> pieces;
    EXPECT_FALSE(splitBracedPair(nullptr, pieces));
}

TEST(CCPointFromString, ParsesABracedPair)
{
    expectPoint(CCPointFromString("{1.5, -2}"), 1.5f, -2.0f);
    expectPoint(CCPointFromString("{0,0}"), 0.0f, 0.0f);
    expectPoint(CCPointFromString(std::string("{ 12 ,34}")), 12.0f, 34.0f);
    // atof stops at the first character it cannot use.
    expectPoint(CCPointFromString("{3px,4.25e1}"), 3.0f, 42.5f);
}

TEST(CCPointFromString, MalformedTextGivesTheZeroPoint)
{
    for (const char* text : {"{1,2,3}", "{1}", "{,2}", "1,2", "{{1,2}}", "", "{}", "{1,2"}) {
        const CCPoint p = CCPointFromString(text);
        EXPECT_EQ(p.x, 0.0f) << text;
        EXPECT_EQ(p.y, 0.0f) << text;
    }
    expectPoint(CCPointFromString(static_cast<const char*>(nullptr)), 0.0f, 0.0f);
}

TEST(CCSizeFromString, ParsesAndRejects)
{
    const CCSize s = CCSizeFromString("{64,32}");
    EXPECT_EQ(s.width, 64.0f);
    EXPECT_EQ(s.height, 32.0f);
    EXPECT_TRUE(CCSizeFromString("{64}").equals(CCSizeZero));
    EXPECT_TRUE(CCSizeFromString("{64,32,1}").equals(CCSizeZero));
    EXPECT_TRUE(CCSizeFromString(static_cast<const char*>(nullptr)).equals(CCSizeZero));
}

TEST(CCRectFromString, ParsesNestedBraces)
{
    expectRect(CCRectFromString("{{0,0},{64,32}}"), 0.0f, 0.0f, 64.0f, 32.0f);
    expectRect(CCRectFromString("{{1.5,-2},{3, 4}}"), 1.5f, -2.0f, 3.0f, 4.0f);
    expectRect(CCRectFromString(std::string("{{10,20},{30,40}}")), 10.0f, 20.0f, 30.0f, 40.0f);
    // Blanks between the pairs are allowed; the comma after the first '}' splits point and size.
    expectRect(CCRectFromString("{ {1,2} , {3,4} }"), 1.0f, 2.0f, 3.0f, 4.0f);
}

TEST(CCRectFromString, MalformedTextGivesTheZeroRectangle)
{
    const char* bad[] = {
        "{{0,0},{64,32}",   // last brace missing
        "{{0,0},{64,32",    // two missing
        "{0,0,64,32}",      // flat
        "{{0,0}{64,32}}",   // no comma between the pairs
        "{{0,0},{64}}",     // size with one piece
        "{{0},{64,32}}",    // point with one piece
        "{{0,0,1},{64,32}}",
        "{{,0},{64,32}}",
        "}}}{{1,2},{3,4}}", // the third '}' comes before the '{'
        "",
        "nonsense",
    };
    for (const char* text : bad) {
        EXPECT_TRUE(CCRectFromString(text).equals(CCRectZero)) << text;
        const CCRect r = CCRectFromString(text);
        EXPECT_EQ(r.size.width, 0.0f) << text;
    }
    EXPECT_TRUE(CCRectFromString(static_cast<const char*>(nullptr)).equals(CCRectZero));
}
