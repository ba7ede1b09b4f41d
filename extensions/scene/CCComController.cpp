#include "extensions/scene/CCComController.h"

#include "engine/CCNode.h"
#include "extensions/factory/ObjectFactory.h"

namespace engine::extension {

namespace {
const ObjectFactory::TypeEntry s_comControllerEntry("CCComController", CCComController::createInstance);
}

CCComController* CCComController::create()
{
    auto* component = new CCComController();
    if (!component->init()) {
        delete component;
        return nullptr;
    }
    component->autorelease();
    return component;
}

CCObject* CCComController::createInstance()
{
    return create();
}

CCComController::CCComController()
{
    m_name = "CCComController";
}

CCComController::~CCComController() = default;

void CCComController::onEnter()
{
    if (m_owner != nullptr) {
        m_owner->scheduleUpdate();
    }
}

}  // namespace engine::extension
