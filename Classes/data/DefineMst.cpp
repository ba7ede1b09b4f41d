#include "Classes/data/DefineMst.h"

#include "Classes/data/CriFsHelper.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "Classes/util/text/JsonMapString.h"

#include <cstdlib>
#include <sstream>

DefineMst* DefineMst::shared()
{
    static DefineMst* table = new DefineMst();
    return table;
}

const char* DefineMst::getMstKey()
{
    return "F_DEFINE_MST";
}

const char* DefineMst::getFileName()
{
    return "zg5P1AxM";
}

const char* DefineMst::getDecodeKey()
{
    return "F_DEFINE_MST";
}

void DefineMst::readRecord(const picojson::object& row)
{
    setObject(engine::CCString::create(getJsonMapString(nullptr, "YjIUDJ97", row)),
              getJsonMapString(nullptr, "AK8Nn7ta", row));
}

void DefineMst::clearData()
{
    if (count() != 0) removeAllObjects();
}

void DefineMst::onLoaded()
{
    if (engine::CCString* v = objectForKey("RECOVER_TIME_ACTION")) recoverTimeAction = v->intValue();
    if (engine::CCString* v = objectForKey("RECOVER_TIME_COLOSSEUM_ORB")) recoverTimeColosseumOrb = v->intValue();
    if (engine::CCString* v = objectForKey("RECOVER_TIME_EVENT_ORB")) recoverTimeEventOrb = v->intValue();
    engine::CCString* retries = objectForKey("RESOURCE_DL_RETRY_CNT");
    getCriFsHelper()->setRetryCount(retries ? std::atoi(retries->getCString()) : 0);
}

int DefineMst::getRecoverTimeEventOrb()
{
    return recoverTimeEventOrb;
}

engine::CCString* DefineMst::getValue(const char* name)
{
    engine::CCString* value = objectForKey(name ? name : "");
    if (value == nullptr) crashReportLog(std::string("not found key : ") + (name ? name : ""));
    return value;
}

std::string DefineMst::getString(const char* name)
{
    engine::CCString* value = getValue(name);
    return value ? value->getCString() : std::string();
}

int DefineMst::getInt(const char* name)
{
    engine::CCString* value = getValue(name);
    return value ? value->intValue() : 0;
}

unsigned int DefineMst::getUnsigned(const char* name, unsigned int defaultValue)
{
    engine::CCString* value = objectForKey(name ? name : "");
    if (value == nullptr || value->m_sString.empty()) return defaultValue;
    std::istringstream in(value->m_sString);
    unsigned int number = 0;
    if (!(in >> number)) return 0;
    return number;
}

bool DefineMst::getBool(const char* name)
{
    engine::CCString* value = objectForKey(name ? name : "");
    if (value == nullptr) return false;
    const std::string& text = value->m_sString;
    return !text.empty() && text != "0" && text != "false";
}

float DefineMst::getFloat(const char* name)
{
    engine::CCString* value = objectForKey(name ? name : "");
    return value != nullptr ? static_cast<float>(std::atof(value->getCString())) : 0.0f;
}
