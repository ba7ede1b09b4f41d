#include "extensions/factory/ObjectFactory.h"

#include "engine/CCComponent.h"
#include "engine/CCObject.h"

#include <vector>

namespace engine::extension {

namespace {

ObjectFactory* s_sharedObjectFactory = nullptr;

// Every entry registered through a TypeEntry built with a name, in order. Built on first use,
// since static TypeEntry objects of other files may run before this file's statics.
std::vector<ObjectFactory::TypeEntry>& objectFactoryStaticEntries()
{
    static std::vector<ObjectFactory::TypeEntry> s_entries;
    return s_entries;
}

}  // namespace

ObjectFactory::TypeEntry::TypeEntry(const std::string& className, Instance creationFunction)
    : _class(className), _fun(creationFunction)
{
    objectFactoryStaticEntries().push_back(*this);
    ObjectFactory::sharedFactory()->registerType(*this);
}

ObjectFactory* ObjectFactory::sharedFactory()
{
    if (s_sharedObjectFactory == nullptr) {
        s_sharedObjectFactory = new ObjectFactory();
        for (const TypeEntry& entry : objectFactoryStaticEntries()) {
            s_sharedObjectFactory->registerType(entry);
        }
    }
    return s_sharedObjectFactory;
}

void ObjectFactory::destroyInstance()
{
    delete s_sharedObjectFactory;
    s_sharedObjectFactory = nullptr;
}

ObjectFactory::~ObjectFactory() = default;

void ObjectFactory::registerType(const TypeEntry& entry)
{
    m_typeMap.emplace(entry._class, entry);
}

CCObject* ObjectFactory::createObject(const std::string& name)
{
    const Instance function = creationFunction(name);
    return function != nullptr ? function() : nullptr;
}

ObjectFactory::Instance ObjectFactory::creationFunction(const std::string& name) { return m_typeMap[name]._fun; }

CCComponent* ObjectFactory::createComponent(const std::string& editorClassName)
{
    std::string name = editorClassName;
    if (name == "CCSprite" || name == "CCTMXTiledMap" || name == "CCParticleSystemQuad" ||
        name == "CCArmature" || name == "GUIComponent") {
        name = "CCComRender";
    } else if (name == "CCComAudio" || name == "CCBackgroundAudio") {
        name = "CCComAudio";
    } else if (name != "CCComController" && name != "CCComAttribute" && name != "CCScene") {
        return nullptr;
    }
    return dynamic_cast<CCComponent*>(createObject(name));
}

}  // namespace engine::extension
