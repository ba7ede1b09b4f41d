#include "Classes/data/ParsableMstDataLoader.h"

#include "Classes/data/DataMstManager.h"
#include "Classes/net/ResponseData.h"

int ParsableMstDataLoader::load()
{
    return DataMstManager::shared()->loadParsableFile(getMstKey(), getFileName(), getDecodeKey(), createResponse(),
                                                      false);
}

void ParsableMstDataLoader::readRecord(const picojson::object& row)
{
    (void)row;
}

namespace {

bool parsableMstDataLoaderFeed(ResponseData* response, const picojson::value& whole)
{
    response->onParseBegin(whole);
    const std::string& text = whole.get<std::string>();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) {
            picojson::value line;
            if (!parseMstJson(text.data() + start, text.data() + end, "master rows", line)) return false;
            if (!ResponseData::parseValue(response, line)) return false;
        }
        start = end + 1;
    }
    response->onParseEnd();
    return true;
}

}  // namespace

bool feedResponseLines(ResponseData* response, const std::string& text)
{
    return parsableMstDataLoaderFeed(response, picojson::value(text));
}

bool feedResponseLines(ResponseData* response, std::string&& text)
{
    return parsableMstDataLoaderFeed(response, picojson::value(std::move(text)));
}
