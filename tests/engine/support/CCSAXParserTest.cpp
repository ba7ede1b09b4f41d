#include "engine/support/CCSAXParser.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::CCSAXDelegator;
using engine::CCSAXParser;
using testsupport::TempDir;

namespace {

// Records every event as one line of text.
class Recorder : public CCSAXDelegator {
public:
    void startElement(void* context, const char* name, const char** attributes) override
    {
        contexts.push_back(context);
        std::string line = std::string("start ") + name;
        std::size_t i = 0;
        for (; attributes[i] != nullptr; ++i) line += std::string(" ") + attributes[i];
        line += " null";
        events.push_back(line);
    }
    void endElement(void* context, const char* name) override
    {
        contexts.push_back(context);
        events.push_back(std::string("end ") + name);
    }
    void textHandler(void* context, const char* text, int length) override
    {
        contexts.push_back(context);
        events.push_back("text [" + std::string(text, static_cast<std::size_t>(length)) + "]");
    }
    std::vector<std::string> events;
    std::vector<void*> contexts;
};

bool parseText(CCSAXParser& parser, const std::string& xml) { return parser.parse(xml.data(), xml.size()); }

TEST(CCSAXParser, InitAnswersTrueAndStartsWithoutADelegate)
{
    CCSAXParser parser;
    EXPECT_TRUE(parser.init("UTF-8"));
    EXPECT_TRUE(parser.init(nullptr));
    EXPECT_EQ(parser.delegator(), nullptr);
    EXPECT_TRUE(parseText(parser, "<a/>"));  // no delegate: events go nowhere
}

TEST(CCSAXParser, SiblingsWithAttributesGiveTheEventsInDocumentOrder)
{
    CCSAXParser parser;
    Recorder recorder;
    parser.setDelegator(&recorder);
    EXPECT_TRUE(parseText(parser, "<a x=\"1\" y=\"two\"/><b/>"));
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"start a x 1 y two null", "end a", "start b null", "end b"}));
    for (void* c : recorder.contexts) EXPECT_EQ(c, &parser);
}

TEST(CCSAXParser, NestedTextIsReportedWithEntitiesTranslatedAndWhiteSpaceKept)
{
    CCSAXParser parser;
    Recorder recorder;
    parser.setDelegator(&recorder);
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!-- a comment -->"
        "<map w=\"&lt;3&amp;\"><layer>  a &amp; b\n c  </layer><data><![CDATA[x<y]]></data></map>";
    EXPECT_TRUE(parseText(parser, xml));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{
                                   "start map w <3& null",
                                   "start layer null",
                                   "text [  a & b\n c  ]",
                                   "end layer",
                                   "start data null",
                                   "text [x<y]",
                                   "end data",
                                   "end map",
                               }));
}

TEST(CCSAXParser, TextLengthIsInBytes)
{
    CCSAXParser parser;
    struct Lengths : Recorder {
        void textHandler(void* c, const char* t, int length) override
        {
            Recorder::textHandler(c, t, length);
            lengths.push_back(length);
        }
        std::vector<int> lengths;
    } recorder;
    parser.setDelegator(&recorder);
    EXPECT_TRUE(parseText(parser, "<t>\xc3\xa9t\xc3\xa9</t>"));  // "été"
    EXPECT_EQ(recorder.lengths, (std::vector<int>{5}));
}

TEST(CCSAXParser, ParsesExactlyTheGivenLength)
{
    CCSAXParser parser;
    Recorder recorder;
    parser.setDelegator(&recorder);
    const std::string xml = "<a/><b/>GARBAGE<<<";
    EXPECT_TRUE(parser.parse(xml.data(), 8));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"start a null", "end a", "start b null", "end b"}));
}

TEST(CCSAXParser, RejectedDocumentsAnswerFalseAndSendNoEvents)
{
    for (const std::string& xml : std::vector<std::string>{"<a><b></a>", "<a x=1/>", "<a>", "not xml", "<a></a",
                                  std::string("<a>\0</a>", 8), "   "}) {
        CCSAXParser parser;
        Recorder recorder;
        parser.setDelegator(&recorder);
        EXPECT_FALSE(parseText(parser, xml)) << xml;
        EXPECT_TRUE(recorder.events.empty()) << xml;
        EXPECT_STRNE(parser.lastError(), "") << xml;
    }
    CCSAXParser parser;
    EXPECT_FALSE(parser.parse(nullptr, 10));
    EXPECT_FALSE(parser.parse("<a/>", 0));
}

TEST(CCSAXParser, TruncatedDocumentsFailAtEveryLength)
{
    const std::string xml = "<map a=\"1\"><layer name=\"x\">text &amp; more</layer><!-- c --><z/></map>";
    for (std::size_t n = 1; n < xml.size(); ++n) {
        CCSAXParser parser;
        Recorder recorder;
        parser.setDelegator(&recorder);
        EXPECT_FALSE(parser.parse(xml.data(), n)) << n;
        EXPECT_TRUE(recorder.events.empty()) << n;
    }
}

TEST(CCSAXParser, ParsesAFileAndRefusesMissingEmptyOrBrokenFiles)
{
    TempDir dir;
    CCSAXParser parser;
    Recorder recorder;
    parser.setDelegator(&recorder);
    EXPECT_TRUE(parser.parse(dir.write("ok.xml", std::string("<r><c k=\"v\">t</c></r>")).c_str()));
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"start r null", "start c k v null", "text [t]", "end c", "end r"}));

    recorder.events.clear();
    EXPECT_FALSE(parser.parse(dir.file("missing.xml").c_str()));
    EXPECT_FALSE(parser.parse(dir.write("empty.xml", std::string()).c_str()));
    EXPECT_FALSE(parser.parse(dir.write("broken.xml", std::string("<r><c></r>")).c_str()));
    EXPECT_FALSE(parser.parse(dir.path().c_str()));  // a folder
    EXPECT_FALSE(parser.parse(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(recorder.events.empty());
}

}  // namespace
