// The game's XML resource reader over libxml2, with a reader that touches every name,
// attribute and text it is given.

#include "fuzz/FuzzSupport.h"

#include "Classes/net/WrapXmlParser.h"
#include "Classes/net/XmlReader.h"

namespace {

class XmlResourceFuzzReader : public XmlReader {
public:
    void startElement(const std::string& name, const std::map<std::string, std::string>& attributes) override
    {
        m_sum += name.size();
        for (const auto& attribute : attributes) m_sum += attribute.first.size() + attribute.second.size();
    }
    void endElement(const std::string& name) override { m_sum += name.size(); }
    void characters(const std::string& text) override
    {
        for (unsigned char c : text) m_sum += c;
    }

private:
    size_t m_sum = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    XmlResourceFuzzReader reader;
    WrapXmlParser parser;
    parser.parseData(reinterpret_cast<const char*>(data), size, &reader);
    return 0;
}
