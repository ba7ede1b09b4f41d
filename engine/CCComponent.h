#pragma once
// A named piece of behaviour attached to a node through the node's component container.

#include "engine/CCObject.h"

#include <string>

namespace engine {

class CCNode;

class CCComponent : public CCObject {
public:
    CCComponent();
    ~CCComponent() override;

    static CCComponent* create();

    void update(float dt) override;
    virtual bool init();
    virtual void onEnter();
    virtual void onExit();
    virtual bool serialize(void* reader);
    virtual bool isEnabled() const;
    virtual void setEnabled(bool enabled);

    const char* getName() const { return m_name.c_str(); }
    void setName(const char* name) { m_name = name ? name : ""; }
    CCNode* getOwner() const { return m_owner; }
    void setOwner(CCNode* owner) { m_owner = owner; }

protected:
    CCNode* m_owner = nullptr;  // not retained
    std::string m_name;
    bool m_enabled = true;
};

} // namespace engine
