#include "Classes/net/ResponseData.h"

#include "Classes/net/ResponseTagTable.h"
#include "Classes/util/MainThread.h"
#include "Classes/util/text/JsonMapString.h"

bool ResponseData::readObject(int recordIndex, const picojson::object& object)
{
    ASSERT_MAIN_THREAD("ResponseData::readObject");
    const int fieldCount = static_cast<int>(object.size());
    int fieldIndex = 0;
    for (const auto& field : object) {
        const std::string text = getJsonValueString(field.second);
        if (!readParam(recordIndex, fieldIndex, field.first.c_str(), text.c_str(), fieldIndex == fieldCount - 1))
            return false;
        ++fieldIndex;
    }
    return true;
}

void ResponseData::onParseBegin(const picojson::value& value)
{
    (void)value;
}

void ResponseData::onParseEnd() {}

bool ResponseData::isBackground()
{
    return m_background;
}

void ResponseData::setBackground(bool background)
{
    m_background = background;
}

bool ResponseData::parseTagValue(ResponseData* part, const picojson::value& value)
{
    ASSERT_MAIN_THREAD("ResponseData::parseTagValue");
    part->onParseBegin(value);
    const bool ok = parseValue(part, value);
    part->onParseEnd();
    return ok;
}

bool ResponseData::parseValue(ResponseData* part, const picojson::value& value)
{
    if (value.is<picojson::object>()) return part->readObject(0, value.get<picojson::object>());
    if (value.is<picojson::array>()) return readArray(part, value.get<picojson::array>());
    return false;
}

bool ResponseData::parseArray(ResponseData* part, const picojson::value& arrayValue)
{
    ASSERT_MAIN_THREAD("ResponseData::parseArray");
    part->onParseBegin(arrayValue);
    const bool ok = !arrayValue.is<picojson::array>() || readArray(part, arrayValue.get<picojson::array>());
    part->onParseEnd();
    return ok;
}

bool ResponseData::readArray(ResponseData* part, const picojson::array& array)
{
    for (std::size_t i = 0; i < array.size(); ++i) {
        const picojson::value& element = array[i];
        if (element.is<picojson::array>()) {
            if (!readArray(part, element.get<picojson::array>())) return false;
        } else if (element.is<picojson::object>()) {
            if (!part->readObject(static_cast<int>(i), element.get<picojson::object>())) return false;
        }
    }
    return true;
}

bool ResponseData::parseText(ResponseData* part, const std::string& text)
{
    ASSERT_MAIN_THREAD("ResponseData::parseText");
    part->onParseBegin(picojson::value(text));
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) {
            picojson::value line;
            std::string error;
            picojson::parse(line, text.begin() + static_cast<std::ptrdiff_t>(start),
                            text.begin() + static_cast<std::ptrdiff_t>(end), &error);
            if (!parseValue(part, line)) return false;
        }
        start = end + 1;
    }
    part->onParseEnd();
    return true;
}

bool parseBodyTag(const picojson::object& body, const char* tag, bool background, bool versionInfoFlag)
{
    ResponseData* part = createResponseForTag(tag, versionInfoFlag);
    if (part == nullptr) return true;
    part->setBackground(background);
    part->autorelease();
    auto it = body.find(tag);
    // A tag named but absent from the body has no value to read: a value that is neither an
    // object nor an array fails the tag, and so does this.
    if (it == body.end()) return ResponseData::parseTagValue(part, picojson::value());
    return ResponseData::parseTagValue(part, it->second);
}
