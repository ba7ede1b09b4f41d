#include "Classes/data/UrlMst.h"

#include "Classes/data/GameSettingInfo.h"
#include "Classes/data/ResourceLocale.h"
#include "Classes/net/UrlSettings.h"
#include "Classes/util/text/JsonMapString.h"

UrlMst* UrlMst::shared()
{
    static UrlMst* table = new UrlMst();
    return table;
}

const char* UrlMst::getMstKey()
{
    return "F_URL_MST";
}

const char* UrlMst::getFileName()
{
    return "9wmd4iua";
}

const char* UrlMst::getDecodeKey()
{
    return "F_URL_MST";
}

void UrlMst::readRecord(const picojson::object& row)
{
    setObject(engine::CCString::create(getJsonMapString(nullptr, "1X65WPLU", row)),
              getJsonMapString(nullptr, "gu8McTA6", row));
}

void UrlMst::clearData()
{
    if (count() != 0) removeAllObjects();
}

std::string UrlMst::getUrl(const std::string& name)
{
    engine::CCString* stored = objectForKey(name);
    if (stored == nullptr) return std::string();
    const std::string value = stored->getCString();
    if (isFullUrl(value)) return value;
    if (name == "SERIAL_CODE_URL" || name == "VEMRA_POSSESSIONS_URL") return UrlSettings::getGameServerAppBase() + value;
    return GameSettingInfo::get("P_GS_NOTICE_HOST_SERVER") + "/" + ResourceLocale::languageFolder() + value;
}
