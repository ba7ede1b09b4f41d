#pragma once
// The components of one node, by name, in the order they were added. The container
// retains its components and tells each one when it is attached and detached.

namespace engine {

class CCComponent;
class CCNode;
struct _componentEntry;

class CCComponentContainer {
public:
    explicit CCComponentContainer(CCNode* owner);
    virtual ~CCComponentContainer();
    CCComponentContainer(const CCComponentContainer&) = delete;
    CCComponentContainer& operator=(const CCComponentContainer&) = delete;

    virtual CCComponent* get(const char* name) const;
    // False when a component of that name is already attached.
    virtual bool add(CCComponent* component);
    virtual bool remove(const char* name);
    // False when the component is not attached to this container.
    virtual bool remove(CCComponent* component);
    virtual void removeAll();
    // Updates every component, enabled or not.
    virtual void visit(float dt);

    bool isEmpty() const;

private:
    void detach(_componentEntry* entry);

    _componentEntry* m_components = nullptr;
    // The table comes into being with the first component; removeAll only acts (and
    // ends the owner's update) once it exists.
    bool m_hasTable = false;
    CCNode* m_owner;  // not retained
};

} // namespace engine
