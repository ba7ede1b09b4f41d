#include "Classes/net/JsonGroup.h"

#include "Classes/net/JsonNode.h"
#include "Classes/net/JsonParam.h"

JsonGroup::JsonGroup(const std::string& key)
    : nodes(new engine::CCArray()), key(key)
{
}

JsonGroup::~JsonGroup()
{
    nodes->removeAllObjects();
    nodes->release();
}

const std::string& JsonGroup::getKey() const { return key; }

JsonNode* JsonGroup::newNode()
{
    JsonNode* node = new JsonNode();
    nodes->addObject(node);
    node->release();
    return node;
}

void JsonGroup::write(std::string& text)
{
    for (unsigned int i = nodes->count(); i-- > 0;) {
        if (static_cast<JsonNode*>(nodes->objectAtIndex(i))->getParamCount() == 0)
            nodes->removeObjectAtIndex(i);
    }
    text += '"';
    JsonParam::appendEscaped(text, key);
    text += "\":[";
    for (unsigned int i = 0; i < nodes->count(); ++i) {
        if (i) text += ',';
        static_cast<JsonNode*>(nodes->objectAtIndex(i))->write(text);
    }
    text += ']';
}

std::string JsonGroup::toRecordText() const
{
    std::string text;
    for (unsigned int i = 0; i < nodes->count(); ++i) {
        if (i) text += '\n';
        static_cast<JsonNode*>(nodes->objectAtIndex(i))->write(text);
    }
    // Only keys and values can hold "@" (the structure is made of braces, quotes, "," and
    // ":"), and a JSON reader turns \u0040 back into it.
    std::string escaped;
    escaped.reserve(text.size());
    for (char ch : text) {
        if (ch == '@')
            escaped += "\\u0040";
        else
            escaped += ch;
    }
    return escaped;
}
