// The tag language and the line breaking, without fonts: runs and their styles from tagged
// texts, and breaks measured with a fixed width per character.

#include "Classes/data/ColorString.h"
#include "Classes/ui/TagString.h"
#include "Classes/ui/TaggedTextLayout.h"

#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const engine::ccColor3B kGrey{200, 200, 200};

bool sameColour(const engine::ccColor3B& a, const engine::ccColor3B& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// Ten points per character of the sample, whatever the font.
float tenPerCharacter(const std::string& sample)
{
    float count = 0;
    for (unsigned char c : sample)
        if ((c & 0xC0) != 0x80) count += 1;
    return count * 10.f;
}

} // namespace

TEST(TaggedTextTest, TagsSplitTheTextIntoStyledRunsOnTheirLines)
{
    int lines = 0;
    std::vector<TaggedTextRun> runs = parseTaggedText("plain words", kGrey, 14, &lines);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "plain words");
    EXPECT_EQ(runs[0].line, 0);
    EXPECT_EQ(runs[0].fontSize, 14);
    EXPECT_TRUE(sameColour(runs[0].color, kGrey));
    EXPECT_EQ(lines, 1);

    runs = parseTaggedText("a<br><br>b", kGrey, 14, &lines);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].line, 0);
    EXPECT_EQ(runs[1].line, 2);
    EXPECT_EQ(lines, 3);

    runs = parseTaggedText("say <color=255:0:0>vorn</color> then", kGrey, 14);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(sameColour(runs[1].color, engine::ccColor3B{255, 0, 0}));
    EXPECT_TRUE(sameColour(runs[2].color, kGrey));

    runs = parseTaggedText("x<size=30>big</size>y<center>mid</center>z", kGrey, 14);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[1].fontSize, 30);
    EXPECT_EQ(runs[2].fontSize, 14);
    EXPECT_EQ(runs[3].alignment, 2);
    EXPECT_EQ(runs[4].alignment, 0);

    runs = parseTaggedText("<case=upper>quel</case>ba<case=lower>FIN", kGrey, 14);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "QUEL");
    EXPECT_EQ(runs[1].text, "ba");
    EXPECT_EQ(runs[2].text, "fin");
}

TEST(TaggedTextTest, OddTagsAreShownDroppedOrKeepTheStyle)
{
    struct Case {
        const char* text;
        std::vector<std::string> runs;
    };
    const Case cases[] = {
        {"a < b and more", {"a ", "< b and more"}},   // no ">": shown unchanged
        {"left<zzz>right", {"left", "right"}},          // no keyword: vanishes
        {"<>", {}},
        {"<color=255:0:0", {"<color=255:0:0"}},
    };
    for (const Case& c : cases) {
        std::vector<TaggedTextRun> runs = parseTaggedText(c.text, kGrey, 14);
        std::vector<std::string> texts;
        for (const TaggedTextRun& r : runs) texts.push_back(r.text);
        EXPECT_EQ(texts, c.runs) << c.text;
    }

    // A colour with fewer than three parts, and a size without a number or of 0, keep the
    // current style.
    std::vector<TaggedTextRun> runs =
        parseTaggedText("<color=0:0:255>a<color=9:9>b<size=20>c<size=>d<size=0>e<size=x>f", kGrey, 14);
    ASSERT_EQ(runs.size(), 6u);
    for (const TaggedTextRun& r : runs) EXPECT_TRUE(sameColour(r.color, engine::ccColor3B{0, 0, 255})) << r.text;
    EXPECT_EQ(runs[1].fontSize, 14);
    for (size_t i = 2; i < runs.size(); ++i) EXPECT_EQ(runs[i].fontSize, 20) << runs[i].text;
}

TEST(TaggedTextTest, LinesBreakAtTheLastSpaceOrAfterTheOverflowingCharacter)
{
    struct Case {
        const char* text;
        float width;
        int language;
        const char* broken;
    };
    const Case cases[] = {
        // Latin: at the last space, the space becoming the break.
        {"one two three", 60, 0, "one<br>two<br>three"},
        // One long word: after the character that leaves no room for one more.
        {"abcdefghij", 60, 0, "abcdef<br>ghij"},
        // Chinese and Korean: every character the same, break after the overflowing one.
        {"\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\xE5\x9B\x9B\xE4\xBA\x94", 30, 6,
         "\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\xE5\x9B\x9B<br>\xE4\xBA\x94"},
        {"abcde", 30, 7, "abcd<br>e"},
        // A larger size counts in proportion until its closer.
        {"aaaaaabb", 60, 0, "aaaaaa<br>bb"},
        {"<size=20>aaa</size>aaa", 60, 0, "<size=20>aaa<br></size>aaa"},
        // A break or page tag restarts the width.
        {"aaaa<br>aaaa", 60, 0, "aaaa<br>aaaa"},
        {"aaaa<page>aaaa", 60, 0, "aaaa<page>aaaa"},
        // The last character gets no trailing break.
        {"abcdef", 60, 0, "abcdef"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(breakTaggedText(c.text, c.width, 10, c.language, tenPerCharacter), c.broken) << c.text;
}

TEST(TaggedTextTest, DegenerateBoxesAndSizesNeverDivideByZero)
{
    // Width 0 gives an empty sample, font size 0 counts as 1: both must end without a fault.
    EXPECT_EQ(breakTaggedText("a b c", 0, 10, 0, tenPerCharacter), "a b c");
    EXPECT_FALSE(breakTaggedText("a b c", 20, 0, 0, tenPerCharacter).empty());
    EXPECT_EQ(breakTaggedText("", 20, 10, 0, tenPerCharacter), "");
    // A measurement of nothing at all still ends.
    EXPECT_EQ(breakTaggedText("abc", 20, 10, 0, [](const std::string&) { return 0.f; }), "abc");
}

TEST(TaggedTextTest, TagStringKeepsThePlainTextAndOnePiecePerRun)
{
    engine::CCPoolManager::sharedPoolManager()->push();
    TagString* tagged = TagString::create("<case=upper>ab</case><color=1:2:3>cd<br>ef", kGrey, 12);
    EXPECT_EQ(tagged->getPlainText(), "ABcdef");
    ASSERT_EQ(tagged->getRuns()->count(), 3u);
    auto* second = static_cast<ColorString*>(tagged->getRuns()->objectAtIndex(1));
    EXPECT_EQ(second->getText(), "cd");
    EXPECT_TRUE(sameColour(second->getColor(), engine::ccColor3B{1, 2, 3}));
    EXPECT_EQ(static_cast<ColorString*>(tagged->getRuns()->objectAtIndex(2))->getSecond(), 1);
    engine::CCPoolManager::sharedPoolManager()->pop();
}
