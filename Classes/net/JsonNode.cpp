#include "Classes/net/JsonNode.h"

#include "Classes/net/JsonParam.h"

#include <sstream>

namespace {

// What a fresh default stream writes for the value, read back as one word.
template <class T>
std::string streamWord(const T& value)
{
    std::stringstream stream;
    stream << value;
    std::string word;
    stream >> word;
    return word;
}

}  // namespace

JsonNode::JsonNode()
    : params(new engine::CCArray())
{
}

JsonNode::~JsonNode()
{
    params->removeAllObjects();
    params->release();
}

void JsonNode::setString(const std::string& key, const std::string& value)
{
    if (value.empty() && !keepEmpty) return;
    JsonParam* param = new JsonParam(key, value);
    params->addObject(param);
    param->release();
}

void JsonNode::addCStringParam(const std::string& key, const char* text)
{
    setString(key, text ? std::string(text) : std::string());
}

void JsonNode::setInt(const std::string& key, int number) { setString(key, streamWord(number)); }

void JsonNode::setUnsigned(const std::string& key, unsigned int number) { setString(key, std::to_string(number)); }

void JsonNode::setBool(const std::string& key, bool flag) { setString(key, flag ? "1" : "0"); }

void JsonNode::setFloat(const std::string& key, float number)
{
    setString(key, streamWord(static_cast<double>(number)));
}

void JsonNode::setTextWord(const std::string& key, const char* text)
{
    setString(key, text ? streamWord(text) : std::string());
}

void JsonNode::setNonEmptyString(const std::string& key, const std::string& value)
{
    if (value.empty()) return;
    JsonParam* param = new JsonParam(key, value);
    params->addObject(param);
    param->release();
}

unsigned int JsonNode::getParamCount() const { return params->count(); }

void JsonNode::write(std::string& text) const
{
    text += '{';
    for (unsigned int i = 0; i < params->count(); ++i) {
        if (i) text += ',';
        static_cast<JsonParam*>(params->objectAtIndex(i))->write(text);
    }
    text += '}';
}
