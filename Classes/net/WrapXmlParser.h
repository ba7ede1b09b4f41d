#pragma once
// Reads an XML file of the bundle with the event-driven parser (libxml2) and forwards every
// element start (with its attributes), element end and run of character data to an XmlReader.
// The parser runs with its safe defaults: no external entities or DTDs are loaded, no network
// is used and entities are not expanded. A missing file or a malformed document is not
// reported: the reader receives the calls up to the error, or none.

#include "engine/CCObject.h"

#include <cstddef>
#include <string>

class XmlReader;

class WrapXmlParser : public engine::CCObject {
public:
    // A new (autoreleased) parser that reads the file into the reader.
    static void parseFile(const std::string& fileName, XmlReader* reader);

    // Looks the file up in the bundle and reads it whole into the reader.
    void parse(const std::string& fileName, XmlReader* reader);
    // Reads a document held in memory.
    void parseData(const char* data, std::size_t size, XmlReader* reader);

    XmlReader* getReader() const { return reader; }

private:
    XmlReader* reader = nullptr;  // not retained
};
