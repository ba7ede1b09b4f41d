#include "Classes/data/text/TextLoaders.h"

#include "Classes/data/DataMstManager.h"
#include "Classes/data/TextTableRows.h"
#include "Classes/data/text/zvMstTextLocalizationData.h"

#include <map>

namespace {

std::map<std::string, TextLoaderMaker>& textLoaderMakers()
{
    static std::map<std::string, TextLoaderMaker> makers;
    return makers;
}

MstDataLoader* textLoadersPlain(const TextTableRow& row)
{
    return new zvMstTextLocalizationData(row.key, row.fileName, row.decodeKey);
}

}  // namespace

void registerTextLoaderClass(const std::string& className, TextLoaderMaker maker)
{
    textLoaderMakers()[className] = std::move(maker);
}

void unregisterTextLoaderClass(const std::string& className)
{
    textLoaderMakers().erase(className);
}

std::vector<MstDataLoader*> createTextLoaders()
{
    std::size_t count = 0;
    const TextTableRow* rows = TextTableRows::rows(count);
    std::vector<MstDataLoader*> loaders;
    loaders.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        auto it = textLoaderMakers().find(rows[i].className);
        MstDataLoader* loader = it != textLoaderMakers().end() && it->second ? it->second(rows[i]) : nullptr;
        loaders.push_back(loader != nullptr ? loader : textLoadersPlain(rows[i]));
    }
    return loaders;
}

void installTextLoaders()
{
    DataMstManager::setTextLoaderMaker(createTextLoaders);
    DataMstManager::shared()->registerLoaders();
}
