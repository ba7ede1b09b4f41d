#include "engine/menu_nodes/CCMenuItem.h"

#include "engine/script_support/CCScriptSupport.h"

namespace engine {

CCMenuItem::~CCMenuItem()
{
    unregisterScriptTapHandler();
}

CCMenuItem* CCMenuItem::create()
{
    return create(nullptr, nullptr);
}

CCMenuItem* CCMenuItem::create(CCObject* listener, SEL_MenuHandler selector)
{
    CCMenuItem* item = new CCMenuItem();
    if (!item->init() || !item->initWithTarget(listener, selector)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool CCMenuItem::initWithTarget(CCObject* listener, SEL_MenuHandler selector)
{
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_listener = listener;
    m_selector = selector;
    m_enabled = true;
    m_selected = false;
    return true;
}

void CCMenuItem::activate()
{
    // No script engine is installed, so no script tap event follows.
    if (m_enabled && m_listener && m_selector)
        (m_listener->*m_selector)(this);
}

void CCMenuItem::selected() { m_selected = true; }
void CCMenuItem::unselected() { m_selected = false; }

void CCMenuItem::registerScriptTapHandler(int handler)
{
    unregisterScriptTapHandler();
    m_scriptTapHandler = handler;
}

void CCMenuItem::unregisterScriptTapHandler()
{
    if (m_scriptTapHandler != 0) {
        if (CCScriptEngineProtocol* engine = CCScriptEngineManager::installedScriptEngine())
            engine->removeScriptHandler(m_scriptTapHandler);
        m_scriptTapHandler = 0;
    }
}

bool CCMenuItem::isEnabled() { return m_enabled; }
void CCMenuItem::setEnabled(bool enabled) { m_enabled = enabled; }
bool CCMenuItem::isSelected() { return m_selected; }

CCRect CCMenuItem::rect()
{
    return CCRect(m_position.x - m_contentSize.width * m_anchorPoint.x,
                  m_position.y - m_contentSize.height * m_anchorPoint.y, m_contentSize.width, m_contentSize.height);
}

void CCMenuItem::setTarget(CCObject* listener, SEL_MenuHandler selector)
{
    m_listener = listener;
    m_selector = selector;
}

} // namespace engine
