#include "engine/support/CCSAXParser.h"

#include "engine/CCFileUtils.h"
#include "engine/platform/FileBytes.h"

#include <cstring>
#include <vector>

namespace engine {

bool CCSAXParser::init(const char* /*encoding*/) { return true; }

void CCSAXParser::setDelegator(CCSAXDelegator* delegator) { m_delegator = delegator; }

bool CCSAXParser::parse(const char* fileName)
{
    m_lastError = "";
    if (fileName == nullptr) return false;
    std::vector<unsigned char> bytes;
    if (CCFileUtils::sharedFileUtils()->readFileData(fileName, bytes) != platform::ReadStatus::Ok || bytes.empty())
        return false;
    return parse(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool CCSAXParser::parse(const char* xmlData, std::size_t length)
{
    m_lastError = "";
    if (xmlData == nullptr || length == 0) return false;
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.Parse(xmlData, length) != tinyxml2::XML_SUCCESS) {
        // tinyxml2's error texts are static per error kind.
        m_lastError = tinyxml2::XMLDocument::ErrorIDToName(document.ErrorID());
        return false;
    }
    XmlSaxHander handler(this);
    return document.Accept(&handler);
}

void CCSAXParser::startElement(const char* name, const char** attributes)
{
    if (m_delegator != nullptr) m_delegator->startElement(this, name, attributes);
}

void CCSAXParser::endElement(const char* name)
{
    if (m_delegator != nullptr) m_delegator->endElement(this, name);
}

void CCSAXParser::textHandler(const char* text, int length)
{
    if (m_delegator != nullptr) m_delegator->textHandler(this, text, length);
}

bool XmlSaxHander::VisitEnter(const tinyxml2::XMLDocument&) { return true; }
bool XmlSaxHander::VisitExit(const tinyxml2::XMLDocument&) { return true; }

bool XmlSaxHander::VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute* firstAttribute)
{
    std::vector<const char*> attributes;
    for (const tinyxml2::XMLAttribute* a = firstAttribute; a != nullptr; a = a->Next()) {
        attributes.push_back(a->Name());
        attributes.push_back(a->Value());
    }
    attributes.push_back(nullptr);
    m_parser->startElement(element.Value(), attributes.data());
    return true;
}

bool XmlSaxHander::VisitExit(const tinyxml2::XMLElement& element)
{
    m_parser->endElement(element.Value());
    return true;
}

bool XmlSaxHander::Visit(const tinyxml2::XMLDeclaration&) { return true; }

bool XmlSaxHander::Visit(const tinyxml2::XMLText& text)
{
    const char* value = text.Value();
    const std::size_t length = std::strlen(value);
    m_parser->textHandler(value, static_cast<int>(length > 0x7fffffff ? 0x7fffffff : length));
    return true;
}

bool XmlSaxHander::Visit(const tinyxml2::XMLComment&) { return true; }
bool XmlSaxHander::Visit(const tinyxml2::XMLUnknown&) { return true; }

}  // namespace engine
