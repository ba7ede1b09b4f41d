#pragma once

// The XML event parser. It turns an XML document into a stream of
// start-element, end-element and text events for a delegate; the tile-map reader
// is its user. The document is read by tinyxml2.
//
// Note: a document the XML reader rejects makes `parse` answer
// false, and the delegate then receives no events at all.

#include <cstddef>
#include <tinyxml2.h>

namespace engine {

class CCSAXParser;

/// The receiver of a parser's events. `context` is the parser that sends the event.
class CCSAXDelegator {
public:
    virtual ~CCSAXDelegator() = default;
    /// `attributes`: name, value, name, value ... in document order, ended by a null entry.
    virtual void startElement(void* context, const char* name, const char** attributes) = 0;
    virtual void endElement(void* context, const char* name) = 0;
    /// `text` is the text node's value (entities translated, white space kept), `length` its
    /// byte length.
    virtual void textHandler(void* context, const char* text, int length) = 0;
};

class CCSAXParser {
public:
    CCSAXParser() = default;
    ~CCSAXParser() = default;

    /// Answers true; the encoding name is not used (the reader takes UTF-8).
    bool init(const char* encoding);
    /// Stores the delegate (not owned; null drops the events).
    void setDelegator(CCSAXDelegator* delegator);
    CCSAXDelegator* delegator() const { return m_delegator; }

    /// Reads the whole file at `fileName` (a full path) and parses it. False when the file is
    /// missing, unreadable or empty, or when its document is rejected.
    bool parse(const char* fileName);
    /// Parses exactly `length` bytes of `xmlData`. False (and no events) when the reader rejects
    /// the document; otherwise the events are sent in document order and the answer is true.
    bool parse(const char* xmlData, std::size_t length);

    /// The reader's error text for the last rejected document ("" when the last parse passed or
    /// failed before the reader ran).
    const char* lastError() const { return m_lastError; }

    // Called by the document walk (XmlSaxHander): forward to the delegate.
    void startElement(const char* name, const char** attributes);
    void endElement(const char* name);
    void textHandler(const char* text, int length);

private:
    CCSAXDelegator* m_delegator = nullptr;
    const char* m_lastError = "";
};

/// The adapter that walks a parsed document for a parser and reports element starts, element
/// ends and text to the parser's delegate; it answers true to every visit.
class XmlSaxHander : public tinyxml2::XMLVisitor {
public:
    explicit XmlSaxHander(CCSAXParser* parser) : m_parser(parser) {}

    bool VisitEnter(const tinyxml2::XMLDocument& document) override;
    bool VisitExit(const tinyxml2::XMLDocument& document) override;
    bool VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute* firstAttribute) override;
    bool VisitExit(const tinyxml2::XMLElement& element) override;
    bool Visit(const tinyxml2::XMLDeclaration& declaration) override;
    bool Visit(const tinyxml2::XMLText& text) override;
    bool Visit(const tinyxml2::XMLComment& comment) override;
    bool Visit(const tinyxml2::XMLUnknown& unknown) override;

private:
    CCSAXParser* m_parser;
};

}  // namespace engine
