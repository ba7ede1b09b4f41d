#pragma once
// Receives the events of an XML document read by WrapXmlParser, in document order, on the
// calling thread.

#include "engine/CCObject.h"

#include <map>
#include <string>

class XmlReader : public engine::CCObject {
public:
    virtual void startElement(const std::string& name, const std::map<std::string, std::string>& attributes) = 0;
    virtual void endElement(const std::string& name) = 0;
    virtual void characters(const std::string& text) = 0;
};
