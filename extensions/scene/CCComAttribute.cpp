#include "extensions/scene/CCComAttribute.h"

#include "engine/CCBool.h"
#include "engine/CCDictionary.h"
#include "engine/CCFileUtils.h"
#include "engine/CCFloat.h"
#include "engine/CCInteger.h"
#include "engine/CCString.h"
#include "extensions/factory/ObjectFactory.h"
#include "extensions/json/JsonValueReader.h"
#include "extensions/scene/SceneComponentData.h"

#include <vector>

namespace engine::extension {

namespace {
const ObjectFactory::TypeEntry s_comAttributeEntry("CCComAttribute", CCComAttribute::createInstance);
}

CCComAttribute* CCComAttribute::create()
{
    auto* component = new CCComAttribute();
    if (!component->init()) {
        delete component;
        return nullptr;
    }
    component->autorelease();
    return component;
}

CCObject* CCComAttribute::createInstance()
{
    return create();
}

CCComAttribute::CCComAttribute()
{
    m_name = "CCComAttribute";
}

CCComAttribute::~CCComAttribute()
{
    CC_SAFE_RELEASE(m_values);
}

bool CCComAttribute::init()
{
    m_values = new CCDictionary();
    return true;
}

CCObject* CCComAttribute::storedValue(const char* name) const
{
    return name != nullptr && m_values != nullptr ? m_values->objectForKey(name) : nullptr;
}

bool CCComAttribute::documentHas(const char* name) const
{
    return name != nullptr && JsonValueReader::sharedJsonValueReader()->hasMember(m_document, name);
}

int CCComAttribute::getInt(const char* name, int defaultValue) const
{
    if (CCObject* stored = storedValue(name)) {
        auto* box = dynamic_cast<CCInteger*>(stored);
        return box != nullptr ? box->getValue() : defaultValue;
    }
    return documentHas(name) ? JsonValueReader::sharedJsonValueReader()->getIntValue(m_document, name, 0)
                             : defaultValue;
}

float CCComAttribute::getFloat(const char* name, float defaultValue) const
{
    if (CCObject* stored = storedValue(name)) {
        auto* box = dynamic_cast<CCFloat*>(stored);
        return box != nullptr ? box->getValue() : defaultValue;
    }
    return documentHas(name) ? JsonValueReader::sharedJsonValueReader()->getFloatValue(m_document, name, 0)
                             : defaultValue;
}

bool CCComAttribute::getBool(const char* name, bool defaultValue) const
{
    if (CCObject* stored = storedValue(name)) {
        auto* box = dynamic_cast<CCBool*>(stored);
        return box != nullptr ? box->getValue() : defaultValue;
    }
    return documentHas(name) ? JsonValueReader::sharedJsonValueReader()->getBoolValue(m_document, name, false)
                             : defaultValue;
}

const char* CCComAttribute::getCString(const char* name, const char* defaultValue) const
{
    if (CCObject* stored = storedValue(name)) {
        auto* box = dynamic_cast<CCString*>(stored);
        return box != nullptr ? box->getCString() : defaultValue;
    }
    return documentHas(name) ? JsonValueReader::sharedJsonValueReader()->getStringValue(m_document, name, nullptr)
                             : defaultValue;
}

void CCComAttribute::setInt(const char* name, int value)
{
    if (name != nullptr) m_values->setObjectForKey(CCInteger::create(value), name);
}

void CCComAttribute::setFloat(const char* name, float value)
{
    if (name != nullptr) m_values->setObjectForKey(CCFloat::create(value), name);
}

void CCComAttribute::setBool(const char* name, bool value)
{
    if (name != nullptr) m_values->setObjectForKey(CCBool::create(value), name);
}

void CCComAttribute::setCString(const char* name, const char* value)
{
    if (name != nullptr && value != nullptr) m_values->setObjectForKey(CCString::create(value), name);
}

bool CCComAttribute::parseFile(const std::string& fullPath)
{
    std::vector<unsigned char> bytes;
    if (fullPath.empty() || CCFileUtils::sharedFileUtils()->readFileData(fullPath.c_str(), bytes) !=
                                engine::platform::ReadStatus::Ok ||
        bytes.empty()) {
        return false;
    }
    m_document.Parse<rapidjson::kParseIterativeFlag>(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return !m_document.HasParseError();
}

bool CCComAttribute::serialize(void* data)
{
    const auto* record = static_cast<const SceneComponentData*>(data);
    if (record == nullptr) {
        return false;
    }
    const SceneComponentFields fields = record->readFields(3);
    if (!fields.hasClassName || !fields.hasPath || fields.resourceType != 0) {
        return false;
    }
    setName(fields.name.c_str());
    return parseFile(record->resolve(fields.path));
}

}  // namespace engine::extension
