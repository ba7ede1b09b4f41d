#include "Classes/data/text/TextFormatter.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/util/ParamList.h"
#include "tests/Classes/data/text/TextFixture.h"

#include <climits>
#include <string>
#include <vector>

namespace {

TEST(TextFormatterTest, HonoursAConversionOnlyWithAnArgumentOfItsKind)
{
    const struct {
        const char* format;
        std::vector<TextArg> args;
        const char* expected;
    } cases[] = {
        {"%d gil, %s", {12, "coins"}, "12 gil, coins"},
        {"%05.1f|%-4d|%x|%c|%u", {3.14159, 7, 255u, 'z', 9}, "003.1|7   |ff|z|9"},
        {"%ld %lld %hhd %zu", {1L, 2LL, 3, std::size_t{4}}, "1 2 3 4"},  // length modifiers follow the argument
        {"%*d|%.*s", {5, 42, 2, "abcdef"}, "   42|ab"},
        {"%*d|%.*s|", {-3, 1, -1, "ab"}, "1  |ab|"},  // negative width: left; negative precision: none
        {"100%% sure", {}, "100% sure"},
        {"%s and %d", {"word", "not a number"}, "word and %d"},  // wrong kind: copied, argument used up
        {"%d %s", {1}, "1 %s"},                                 // no argument left
        {"%d", {2.5}, "%d"},
        {"%f", {2}, "%f"},
        {"%s", {5}, "%s"},
        {"%n%s", {"a"}, "%na"},       // never written through a pointer
        {"%p|%1$s|%", {"x"}, "%p|%1$s|%"},
        {"%s", {static_cast<const char*>(nullptr)}, ""},
        {"%lu%", {7ul}, "7%"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextFormatter::format(c.format, c.args, 1023), c.expected) << c.format;
}

TEST(TextFormatterTest, CutsAtTheLimitWhateverTheWidth)
{
    EXPECT_EQ(TextFormatter::format(std::string(1500, 'a'), {}, 1023), std::string(1023, 'a'));
    EXPECT_EQ(TextFormatter::format("%2000000000d", {1}, 1023).size(), 1023u);
    EXPECT_EQ(TextFormatter::format("%*d", {LLONG_MIN, 1}, 1023).size(), 1023u);
    const std::string padded = TextFormatter::format("ab%-1500s", {"c"}, 511);
    EXPECT_EQ(padded.size(), 511u);
    EXPECT_EQ(padded.substr(0, 4), "abc ");
    EXPECT_EQ(TextFormatter::format("%.3000f", {1.0}, 1023).substr(0, 4), "1.00");
}

using TextManagerFormatTest = TextFixture;

TEST_F(TextManagerFormatTest, FormatTextUsesMessageTextsAndFormatTextLimitedMasterTexts)
{
    TextManager* texts = TextManager::shared();
    texts->getMessageTexts() = {{"GAIN", "+%d %s"}, {"LONG", std::string(1100, 'x')}};
    texts->getMstTexts() = {{"GAIN", "mst %d"}, {"MLONG", std::string(600, 'y') + "%d"}};
    EXPECT_EQ(texts->formatText("GAIN", 3, "stones"), "+3 stones");
    EXPECT_EQ(texts->formatText("LONG"), std::string(1023, 'x'));
    EXPECT_EQ(texts->formatText("ABSENT_%d", 1), "ABSENT_%d");
    EXPECT_EQ(texts->formatTextLimited("GAIN", 4), "mst 4");
    EXPECT_EQ(texts->formatTextLimited("MLONG", 1), std::string(511, 'y'));
    EXPECT_EQ(texts->formatTextLimited("ABSENT"), "ABSENT");
    texts->setShowKeys(true);
    EXPECT_EQ(texts->formatText("GAIN", 3, "stones"), "GAIN");
    EXPECT_EQ(texts->formatTextLimited("GAIN", 4), "GAIN");
}

class ExpandTextParamsTest : public TextFixture {
protected:
    void TearDown() override
    {
        ParamList::shared()->removeAllObjects();
        TextFixture::TearDown();
    }
};

TEST_F(ExpandTextParamsTest, FillsTagsFromTheParameterListAndBreaksLines)
{
    ParamList* params = ParamList::shared();
    params->setString("name", "Pim");
    params->setString("greeting", "hi <param=name>");
    params->setInt("count", 3);
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"<param=name> has <param=count>", "Pim has 3"},
        {"<param=greeting>!", "hi Pim!"},              // a value's own tags are filled too
        {"a<param=>b<param=name>", "a<param=>bPim"},   // an empty name stays
        {"[<param=unset>]", "[]"},
        {"one\ntwo\n", "one<br>two<br>"},
        {"<param=name\n", "<param=name<br>"},           // no ">": the search ends, lines still break
        {"<param=name", "<param=name"},
        {"", ""},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        expandTextParams(text);
        EXPECT_EQ(text, c.expected) << c.text;
    }
    EXPECT_TRUE(logLines.empty());
}

TEST_F(ExpandTextParamsTest, StopsAtItsBoundsWithOneLogLine)
{
    ParamList* params = ParamList::shared();
    // A value that leads back to its own tag would never end.
    params->setString("loop", "x<param=loop>");
    std::string text = "start <param=loop>\nend";
    expandTextParams(text);
    EXPECT_EQ(text, "start " + std::string(64, 'x') + "<param=loop>\nend");
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_EQ(logLines[0].find("loop"), std::string::npos);  // no key or text in the log

    // A value that doubles the text at each step stops before 64 KiB.
    logLines.clear();
    params->setString("twice", "<param=twice><param=twice>ab");
    text = "<param=twice>";
    expandTextParams(text);
    EXPECT_LE(text.size(), 64u * 1024u);
    EXPECT_EQ(logLines.size(), 1u);

    // Sixty-four plain tags are within bounds.
    logLines.clear();
    params->setString("v", "v");
    text.clear();
    for (int i = 0; i < 64; ++i) text += "<param=v>";
    expandTextParams(text);
    EXPECT_EQ(text, std::string(64, 'v'));
    EXPECT_TRUE(logLines.empty());
}

}  // namespace
