#include "Classes/util/PlayRecordCounters.h"

#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"

#include <cstdint>

int getCounter(engine::CCDictionary* table, const std::string& name)
{
    if (table == nullptr) return 0;
    const engine::CCInteger* box = dynamic_cast<const engine::CCInteger*>(table->objectForKey(name));
    return box != nullptr ? box->getValue() : 0;
}

void setCounter(engine::CCDictionary* table, const std::string& name, int value)
{
    if (table == nullptr) return;
    table->setObjectForKey(engine::CCInteger::create(value), name);
}

void setCounterClamped(engine::CCDictionary* table, const std::string& name, int value)
{
    setCounter(table, name, value < 0 ? 2147483647 : value);
}

void raiseCounter(engine::CCDictionary* table, const std::string& name, int value)
{
    if (getCounter(table, name) > value) return;
    setCounter(table, name, value);
}

void addToCounter(engine::CCDictionary* table, const std::string& name, int amount)
{
    const std::uint32_t sum = static_cast<std::uint32_t>(getCounter(table, name)) + static_cast<std::uint32_t>(amount);
    setCounter(table, name, static_cast<int>(sum));
}

void storeObject(engine::CCDictionary* table, const std::string& name, engine::CCObject* object)
{
    if (table == nullptr || object == nullptr) return;
    table->setObjectForKey(object, name);
}

bool storeObjectForIntKey(engine::CCDictionary* table, int key, engine::CCObject* object)
{
    if (table == nullptr || object == nullptr || table->m_eDictType == engine::CCDictionary::kCCDictStr) return false;
    table->setObjectForIntKey(object, key);
    return true;
}
