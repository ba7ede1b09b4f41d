#include "engine/CCComponent.h"

namespace engine {

CCComponent::CCComponent() = default;
CCComponent::~CCComponent() = default;

CCComponent* CCComponent::create()
{
    CCComponent* component = new CCComponent();
    if (!component->init()) {
        delete component;
        return nullptr;
    }
    component->autorelease();
    return component;
}

void CCComponent::update(float) {}
bool CCComponent::init() { return true; }
void CCComponent::onEnter() {}
void CCComponent::onExit() {}
bool CCComponent::serialize(void*) { return true; }
bool CCComponent::isEnabled() const { return m_enabled; }
void CCComponent::setEnabled(bool enabled) { m_enabled = enabled; }

} // namespace engine
