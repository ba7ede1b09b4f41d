#include "Classes/net/responses/BaseMergeInfoResponse.h"

#include <cstdlib>
#include <cstring>

std::vector<std::string> BaseMergeInfoResponse::splitText(const std::string& text, const std::string& separator)
{
    std::vector<std::string> pieces;
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

bool BaseMergeInfoResponse::readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last)
{
    (void)recordIndex;
    (void)fieldIndex;
    (void)last;
    if (!key || std::strcmp(key, "HpL3FM4V") != 0 || !value || value[0] == '\0') return true;
    const char* separator = getSeparator();
    items = splitText(value, separator ? separator : ",");
    for (const std::string& item : items) mergeItem(item);
    return true;
}

void BaseMergeInfoResponse::startReading(const std::string& item, const std::string& separator)
{
    readerTokens = splitText(item, separator);
    readerIndex = 0;
}

int BaseMergeInfoResponse::nextInt()
{
    if (!hasNextToken()) return 0;
    return std::atoi(readerTokens[readerIndex++].c_str());
}
