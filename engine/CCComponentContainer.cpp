#include "engine/CCComponentContainer.h"

#include "engine/CCComponent.h"
#include "engine/CCNode.h"

#include <uthash.h>

#include <cstring>
#include <string>

namespace engine {

struct _componentEntry {
    std::string name;
    CCComponent* component;  // retained
    UT_hash_handle hh;
};

CCComponentContainer::CCComponentContainer(CCNode* owner) : m_owner(owner) {}

CCComponentContainer::~CCComponentContainer()
{
    _componentEntry* entry;
    _componentEntry* tmp;
    HASH_ITER(hh, m_components, entry, tmp)
    {
        HASH_DEL(m_components, entry);
        entry->component->release();
        delete entry;
    }
}

CCComponent* CCComponentContainer::get(const char* name) const
{
    if (!name || !m_components)
        return nullptr;
    _componentEntry* entry = nullptr;
    HASH_FIND(hh, m_components, name, std::strlen(name), entry);
    return entry ? entry->component : nullptr;
}

bool CCComponentContainer::add(CCComponent* component)
{
    if (!component)
        return false;
    m_hasTable = true;
    if (get(component->getName()))
        return false;

    component->setOwner(m_owner);
    _componentEntry* entry = new _componentEntry{component->getName(), component, {}};
    component->retain();
    HASH_ADD_KEYPTR(hh, m_components, entry->name.data(), entry->name.size(), entry);
    component->onEnter();
    return true;
}

void CCComponentContainer::detach(_componentEntry* entry)
{
    CCComponent* component = entry->component;
    component->onExit();
    component->setOwner(nullptr);
    HASH_DEL(m_components, entry);
    delete entry;
    component->release();
}

bool CCComponentContainer::remove(const char* name)
{
    if (!name || !m_components)
        return false;
    _componentEntry* entry = nullptr;
    HASH_FIND(hh, m_components, name, std::strlen(name), entry);
    if (!entry)
        return false;
    detach(entry);
    return true;
}

bool CCComponentContainer::remove(CCComponent* component)
{
    for (_componentEntry* entry = m_components; entry; entry = static_cast<_componentEntry*>(entry->hh.next)) {
        if (entry->component == component) {
            detach(entry);
            return true;
        }
    }
    return false;
}

void CCComponentContainer::removeAll()
{
    if (!m_hasTable)
        return;
    _componentEntry* entry;
    _componentEntry* tmp;
    HASH_ITER(hh, m_components, entry, tmp) { detach(entry); }
    m_owner->unscheduleUpdate();
}

void CCComponentContainer::visit(float dt)
{
    _componentEntry* entry;
    _componentEntry* tmp;
    HASH_ITER(hh, m_components, entry, tmp) { entry->component->update(dt); }
}

bool CCComponentContainer::isEmpty() const
{
    return m_components == nullptr;
}

} // namespace engine
