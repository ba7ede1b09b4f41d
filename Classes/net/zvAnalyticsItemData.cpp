#include "Classes/net/zvAnalyticsItemData.h"

#include "Classes/data/DataMstManager.h"
#include "Classes/data/TextTableRows.h"
#include "Classes/data/text/EncryptedTextFile.h"
#include "Classes/data/text/TextLoaders.h"
#include "Classes/net/VemraAnalytics.h"

#include <string>

int zvAnalyticsItemData::load()
{
    // A missing file reads as no text.
    const std::string path = DataMstManager::shared()->localMstPath(getMstKey());
    std::string text;
    if (!decryptTextFile(path, getDecodeKey(), text) || text.empty()) return 1;
    VemraAnalytics::shared()->loadItemTable(text);
    return 0;
}

void zvAnalyticsItemData::registerLoader()
{
    registerTextLoaderClass("zvAnalyticsItemData", [](const TextTableRow& row) -> MstDataLoader* {
        return new zvAnalyticsItemData(row.key, row.fileName, row.decodeKey);
    });
}
