#include "Classes/net/WrapXmlParser.h"

#include "Classes/net/XmlReader.h"

#include "engine/CCFileUtils.h"

#include <libxml/parser.h>

#include <climits>
#include <cstring>
#include <map>
#include <vector>

namespace {

XmlReader* wrapXmlParserReader(void* context)
{
    return static_cast<WrapXmlParser*>(context)->getReader();
}

void wrapXmlParserStart(void* context, const xmlChar* name, const xmlChar** attributes)
{
    std::map<std::string, std::string> map;
    for (const xmlChar** a = attributes; a && a[0]; a += 2)
        map[reinterpret_cast<const char*>(a[0])] = a[1] ? reinterpret_cast<const char*>(a[1]) : "";
    wrapXmlParserReader(context)->startElement(reinterpret_cast<const char*>(name), map);
}

void wrapXmlParserEnd(void* context, const xmlChar* name)
{
    wrapXmlParserReader(context)->endElement(reinterpret_cast<const char*>(name));
}

void wrapXmlParserCharacters(void* context, const xmlChar* text, int length)
{
    wrapXmlParserReader(context)->characters(std::string(reinterpret_cast<const char*>(text), length));
}

// Parse errors are not reported to the caller, and not printed either.
void wrapXmlParserQuiet(void*, const char*, ...) {}

}  // namespace

void WrapXmlParser::parseFile(const std::string& fileName, XmlReader* reader)
{
    WrapXmlParser* parser = new WrapXmlParser();
    parser->autorelease();
    parser->parse(fileName, reader);
}

void WrapXmlParser::parse(const std::string& fileName, XmlReader* reader)
{
    this->reader = reader;
    std::vector<unsigned char> data;
    if (engine::CCFileUtils::sharedFileUtils()->readFileData(fileName.c_str(), data) != engine::platform::ReadStatus::Ok)
        return;
    parseData(reinterpret_cast<const char*>(data.data()), data.size(), reader);
}

void WrapXmlParser::parseData(const char* data, std::size_t size, XmlReader* reader)
{
    this->reader = reader;
    if (!reader || !data || size == 0 || size > static_cast<std::size_t>(INT_MAX)) return;
    xmlSAXHandler handler;
    std::memset(&handler, 0, sizeof handler);
    handler.startElement = wrapXmlParserStart;
    handler.endElement = wrapXmlParserEnd;
    handler.characters = wrapXmlParserCharacters;
    handler.cdataBlock = wrapXmlParserCharacters;
    handler.warning = wrapXmlParserQuiet;
    handler.error = wrapXmlParserQuiet;
    handler.fatalError = wrapXmlParserQuiet;
    xmlParserCtxtPtr context = xmlCreatePushParserCtxt(&handler, this, nullptr, 0, nullptr);
    if (!context) return;
    xmlCtxtUseOptions(context, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    xmlParseChunk(context, data, static_cast<int>(size), 1);
    if (context->myDoc) xmlFreeDoc(context->myDoc);
    xmlFreeParserCtxt(context);
}
