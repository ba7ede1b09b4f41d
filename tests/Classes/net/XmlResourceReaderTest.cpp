#include "Classes/net/WrapXmlParser.h"
#include "Classes/net/XmlReader.h"
#include "engine/CCFileUtils.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

class RecordingXmlReader : public XmlReader {
public:
    void startElement(const std::string& name, const std::map<std::string, std::string>& attributes) override
    {
        std::string line = "start " + name;
        for (const auto& attribute : attributes) line += " " + attribute.first + "=" + attribute.second;
        events.push_back(line);
    }
    void endElement(const std::string& name) override { events.push_back("end " + name); }
    void characters(const std::string& text) override { events.push_back("text " + text); }

    std::vector<std::string> events;
};

std::vector<std::string> readXml(const std::string& document)
{
    RecordingXmlReader reader;
    WrapXmlParser parser;
    parser.parseData(document.data(), document.size(), &reader);
    return reader.events;
}

TEST(XmlResourceReader, EventsInDocumentOrder)
{
    EXPECT_EQ(readXml("<list><item name=\"lamp\" size=\"2\"/>a&amp;b<![CDATA[<c>]]></list>"),
              (std::vector<std::string>{"start list", "start item name=lamp size=2", "end item", "text a", "text &",
                                        "text b", "text <c>", "end list"}));
}

TEST(XmlResourceReader, MalformedOrHostileInputStopsQuietly)
{
    // Calls up to the error, then none.
    EXPECT_EQ(readXml("<a><b>x</a>"), (std::vector<std::string>{"start a", "start b", "text x"}));
    EXPECT_TRUE(readXml("").empty());
    EXPECT_TRUE(readXml("not xml").empty());
    // External entities are neither loaded nor expanded.
    const std::vector<std::string> external =
        readXml("<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/hostname\">]><a>&e;</a>");
    for (const std::string& event : external) EXPECT_EQ(event.find("text "), std::string::npos) << event;
}

TEST(XmlResourceReader, ReadsAFileOfTheBundle)
{
    testsupport::TempDir dir;
    std::ofstream(dir.path() + "/places.xml") << "<places><place id=\"1\">Harbour</place></places>";
    RecordingXmlReader reader;
    WrapXmlParser::parseFile(dir.path() + "/places.xml", &reader);
    EXPECT_EQ(reader.events, (std::vector<std::string>{"start places", "start place id=1", "text Harbour", "end place",
                                                       "end places"}));
    RecordingXmlReader none;
    WrapXmlParser::parseFile(dir.path() + "/missing.xml", &none);
    EXPECT_TRUE(none.events.empty());
}

}  // namespace
