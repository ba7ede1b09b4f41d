#include "extensions/GUI/widgets/CheckBox.h"

#include "engine/sprite_nodes/CCSprite.h"
#include "engine/touch_dispatcher/CCTouch.h"
#include "extensions/GUI/widgets/WidgetRenderer.h"

namespace engine::ui {

CheckBox::CheckBox() = default;

CheckBox::~CheckBox()
{
    m_checkBoxEventListener = nullptr;
    m_checkBoxEventSelector = nullptr;
}

CheckBox* CheckBox::create()
{
    auto* box = new CheckBox();
    if (box->init()) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

bool CheckBox::init()
{
    if (!Widget::init())
        return false;
    setSelectedState(false);
    setTouchEnabled(true);
    return true;
}

void CheckBox::initRenderer()
{
    m_backGroundBoxRenderer = CCSprite::create();
    m_backGroundSelectedBoxRenderer = CCSprite::create();
    m_frontCrossRenderer = CCSprite::create();
    m_backGroundBoxDisabledRenderer = CCSprite::create();
    m_frontCrossDisabledRenderer = CCSprite::create();
    for (CCSprite* s : {m_backGroundBoxRenderer, m_backGroundSelectedBoxRenderer, m_frontCrossRenderer,
                        m_backGroundBoxDisabledRenderer, m_frontCrossDisabledRenderer})
        CCNodeRGBA::addChild(s, -1, -1);
}

void CheckBox::loadTextures(const char* backGround, const char* backGroundSelected, const char* cross,
                            const char* backGroundDisabled, const char* frontCrossDisabled, int texType)
{
    loadTextureBackGround(backGround, texType);
    loadTextureBackGroundSelected(backGroundSelected, texType);
    loadTextureFrontCross(cross, texType);
    loadTextureBackGroundDisabled(backGroundDisabled, texType);
    loadTextureFrontCrossDisabled(frontCrossDisabled, texType);
}

void CheckBox::loadTextureBackGround(const char* fileName, int texType)
{
    if (!widgetLoadNamedTexture(m_backGroundBoxRenderer, fileName, texType, CCRect(),
                               m_backGroundFileName, m_backGroundTexType))
        return;
    backGroundTextureScaleChangedWithSize();
    updateAnchorPoint();
    updateFlippedX();
    updateFlippedY();
    updateRGBAToRenderer(m_backGroundBoxRenderer);
}

void CheckBox::loadTextureBackGroundSelected(const char* fileName, int texType)
{
    if (!widgetLoadNamedTexture(m_backGroundSelectedBoxRenderer, fileName, texType, CCRect(),
                               m_backGroundSelectedFileName, m_backGroundSelectedTexType))
        return;
    backGroundSelectedTextureScaleChangedWithSize();
    updateAnchorPoint();
    updateFlippedX();
    updateFlippedY();
    updateRGBAToRenderer(m_backGroundSelectedBoxRenderer);
}

void CheckBox::loadTextureFrontCross(const char* fileName, int texType)
{
    if (!widgetLoadNamedTexture(m_frontCrossRenderer, fileName, texType, CCRect(),
                               m_frontCrossFileName, m_frontCrossTexType))
        return;
    frontCrossTextureScaleChangedWithSize();
    updateAnchorPoint();
    updateFlippedX();
    updateFlippedY();
    updateRGBAToRenderer(m_frontCrossRenderer);
}

void CheckBox::loadTextureBackGroundDisabled(const char* fileName, int texType)
{
    if (!widgetLoadNamedTexture(m_backGroundBoxDisabledRenderer, fileName, texType, CCRect(),
                               m_backGroundDisabledFileName, m_backGroundDisabledTexType))
        return;
    backGroundDisabledTextureScaleChangedWithSize();
    updateAnchorPoint();
    updateFlippedX();
    updateFlippedY();
    updateRGBAToRenderer(m_backGroundBoxDisabledRenderer);
}

void CheckBox::loadTextureFrontCrossDisabled(const char* fileName, int texType)
{
    if (!widgetLoadNamedTexture(m_frontCrossDisabledRenderer, fileName, texType, CCRect(),
                               m_frontCrossDisabledFileName, m_frontCrossDisabledTexType))
        return;
    frontCrossDisabledTextureScaleChangedWithSize();
    updateAnchorPoint();
    updateFlippedX();
    updateFlippedY();
    updateRGBAToRenderer(m_frontCrossDisabledRenderer);
}

void CheckBox::onTouchEnded(CCTouch* touch)
{
    m_touchEndPos = touch->getLocation();
    if (m_focus) {
        releaseUpEvent();
        if (m_isSelected) {
            setSelectedState(false);
            unSelectedEvent();
        } else {
            setSelectedState(true);
            selectedEvent();
        }
    }
    setFocused(false);
    if (Widget* parent = getWidgetParent())
        parent->interceptTouchEvent(TouchEventEnded, this, m_touchEndPos);
}

void CheckBox::onPressStateNormal()
{
    m_backGroundBoxRenderer->setVisible(true);
    m_backGroundSelectedBoxRenderer->setVisible(false);
    m_backGroundBoxDisabledRenderer->setVisible(false);
    m_frontCrossDisabledRenderer->setVisible(false);
}

void CheckBox::onPressStatePressed()
{
    m_backGroundBoxRenderer->setVisible(false);
    m_backGroundSelectedBoxRenderer->setVisible(true);
    m_backGroundBoxDisabledRenderer->setVisible(false);
    m_frontCrossDisabledRenderer->setVisible(false);
}

void CheckBox::onPressStateDisabled()
{
    m_backGroundBoxRenderer->setVisible(false);
    m_backGroundSelectedBoxRenderer->setVisible(false);
    m_backGroundBoxDisabledRenderer->setVisible(true);
    m_frontCrossRenderer->setVisible(false);
    if (m_isSelected)
        m_frontCrossDisabledRenderer->setVisible(true);
}

void CheckBox::setSelectedState(bool selected)
{
    if (selected == m_isSelected)
        return;
    m_isSelected = selected;
    m_frontCrossRenderer->setVisible(selected);
}

void CheckBox::selectedEvent()
{
    if (m_checkBoxEventListener && m_checkBoxEventSelector)
        (m_checkBoxEventListener->*m_checkBoxEventSelector)(this, CheckBoxEventSelected);
}

void CheckBox::unSelectedEvent()
{
    if (m_checkBoxEventListener && m_checkBoxEventSelector)
        (m_checkBoxEventListener->*m_checkBoxEventSelector)(this, CheckBoxEventUnselected);
}

void CheckBox::addEventListenerCheckBox(CCObject* target, SEL_SelectedStateEvent selector)
{
    m_checkBoxEventListener = target;
    m_checkBoxEventSelector = selector;
}

void CheckBox::setAnchorPoint(const CCPoint& point)
{
    Widget::setAnchorPoint(point);
    m_backGroundBoxRenderer->setAnchorPoint(point);
    m_backGroundSelectedBoxRenderer->setAnchorPoint(point);
    m_frontCrossRenderer->setAnchorPoint(point);
    m_backGroundBoxDisabledRenderer->setAnchorPoint(point);
    m_frontCrossDisabledRenderer->setAnchorPoint(point);
}

const CCSize& CheckBox::getContentSize() const { return m_backGroundBoxRenderer->getContentSize(); }

CCNode* CheckBox::getVirtualRenderer() { return m_backGroundBoxRenderer; }

std::string CheckBox::getDescription() const { return "CheckBox"; }

void CheckBox::onSizeChanged()
{
    Widget::onSizeChanged();
    backGroundTextureScaleChangedWithSize();
    backGroundSelectedTextureScaleChangedWithSize();
    frontCrossTextureScaleChangedWithSize();
    backGroundDisabledTextureScaleChangedWithSize();
    frontCrossDisabledTextureScaleChangedWithSize();
}

void CheckBox::checkBoxFitPlain(CCSprite* renderer)
{
    if (m_ignoreSize)
        renderer->setScale(1.0f);
    else
        widgetScaleRendererToSize(renderer, m_size);
}

void CheckBox::backGroundTextureScaleChangedWithSize()
{
    if (m_ignoreSize) {
        m_backGroundBoxRenderer->setScale(1.0f);
        m_size = m_backGroundBoxRenderer->getContentSize();
        return;
    }
    widgetScaleRendererToSize(m_backGroundBoxRenderer, m_size);
}

void CheckBox::backGroundSelectedTextureScaleChangedWithSize() { checkBoxFitPlain(m_backGroundSelectedBoxRenderer); }
void CheckBox::frontCrossTextureScaleChangedWithSize() { checkBoxFitPlain(m_frontCrossRenderer); }
void CheckBox::backGroundDisabledTextureScaleChangedWithSize() { checkBoxFitPlain(m_backGroundBoxDisabledRenderer); }
void CheckBox::frontCrossDisabledTextureScaleChangedWithSize() { checkBoxFitPlain(m_frontCrossDisabledRenderer); }

void CheckBox::updateTextureColor()
{
    for (CCNode* r : {static_cast<CCNode*>(m_backGroundBoxRenderer), static_cast<CCNode*>(m_backGroundSelectedBoxRenderer),
                      static_cast<CCNode*>(m_frontCrossRenderer), static_cast<CCNode*>(m_backGroundBoxDisabledRenderer),
                      static_cast<CCNode*>(m_frontCrossDisabledRenderer)})
        updateColorToRenderer(r);
}

void CheckBox::updateTextureOpacity()
{
    for (CCNode* r : {static_cast<CCNode*>(m_backGroundBoxRenderer), static_cast<CCNode*>(m_backGroundSelectedBoxRenderer),
                      static_cast<CCNode*>(m_frontCrossRenderer), static_cast<CCNode*>(m_backGroundBoxDisabledRenderer),
                      static_cast<CCNode*>(m_frontCrossDisabledRenderer)})
        updateOpacityToRenderer(r);
}

void CheckBox::updateTextureRGBA()
{
    updateTextureColor();
    updateTextureOpacity();
}

void CheckBox::updateFlippedX()
{
    for (CCSprite* s : {m_backGroundBoxRenderer, m_backGroundSelectedBoxRenderer, m_frontCrossRenderer,
                        m_backGroundBoxDisabledRenderer, m_frontCrossDisabledRenderer})
        s->setFlipX(m_flipX);
}

void CheckBox::updateFlippedY()
{
    for (CCSprite* s : {m_backGroundBoxRenderer, m_backGroundSelectedBoxRenderer, m_frontCrossRenderer,
                        m_backGroundBoxDisabledRenderer, m_frontCrossDisabledRenderer})
        s->setFlipY(m_flipY);
}

Widget* CheckBox::createCloneInstance() { return CheckBox::create(); }

void CheckBox::copySpecialProperties(Widget* widget)
{
    auto* model = dynamic_cast<CheckBox*>(widget);
    if (!model)
        return;
    loadTextureBackGround(model->m_backGroundFileName.c_str(), model->m_backGroundTexType);
    loadTextureBackGroundSelected(model->m_backGroundSelectedFileName.c_str(), model->m_backGroundSelectedTexType);
    loadTextureFrontCross(model->m_frontCrossFileName.c_str(), model->m_frontCrossTexType);
    loadTextureBackGroundDisabled(model->m_backGroundDisabledFileName.c_str(), model->m_backGroundDisabledTexType);
    loadTextureFrontCrossDisabled(model->m_frontCrossDisabledFileName.c_str(), model->m_frontCrossDisabledTexType);
    setSelectedState(model->m_isSelected);
}

} // namespace engine::ui
