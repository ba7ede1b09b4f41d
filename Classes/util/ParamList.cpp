#include "Classes/util/ParamList.h"

#include "Classes/util/text/ConvertHelpers.h"
#include "engine/CCString.h"

ParamList* ParamList::shared()
{
    static ParamList* list = new ParamList();
    return list;
}

void ParamList::setInt(const std::string& key, int value)
{
    setString(key, intToString(value));
}

void ParamList::setString(const std::string& key, const std::string& value)
{
    removeObjectForKey(key);
    setObjectForKey(engine::CCString::create(value), key);
}

std::string ParamList::getString(const std::string& key) const
{
    const engine::CCString* text = dynamic_cast<const engine::CCString*>(objectForKey(key));
    return text != nullptr ? text->m_sString : std::string();
}
