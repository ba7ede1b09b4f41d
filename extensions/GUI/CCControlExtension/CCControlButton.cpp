#include "extensions/GUI/CCControlExtension/CCControlButton.h"

#include "engine/CCDictionary.h"
#include "engine/CCString.h"
#include "engine/actions/CCActionProperty.h"
#include "engine/label_nodes/CCLabelBMFont.h"
#include "engine/label_nodes/CCLabelProtocol.h"
#include "engine/label_nodes/CCLabelTTF.h"
#include "extensions/GUI/CCControlExtension/CCScale9Sprite.h"

namespace engine::extension {

namespace {

// Runs a fresh button's initialiser and answers it autoreleased, or null (freed) when it fails.
template <typename Init>
CCControlButton* controlButtonMake(Init init)
{
    CCControlButton* button = new CCControlButton();
    if (!init(button)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

// Retains the new object, releases the old one; nothing when they are the same.
template <typename T>
void controlButtonAssign(T*& field, T* value)
{
    if (field == value)
        return;
    CC_SAFE_RETAIN(value);
    CC_SAFE_RELEASE(field);
    field = value;
}

// Whether the node and every ancestor are visible.
bool controlButtonShownWithAncestors(CCNode* node)
{
    for (CCNode* n = node; n; n = n->getParent()) {
        if (!n->isVisible())
            return false;
    }
    return true;
}

} // namespace

CCColor3bObject* CCColor3bObject::create(const ccColor3B& color)
{
    CCColor3bObject* object = new CCColor3bObject(color);
    object->autorelease();
    return object;
}

CCControlButton::CCControlButton() = default;

CCControlButton::~CCControlButton()
{
    CC_SAFE_RELEASE(m_currentTitle);
    CC_SAFE_RELEASE(m_titleLabel);
    CC_SAFE_RELEASE(m_titleDispatchTable);
    CC_SAFE_RELEASE(m_titleColorDispatchTable);
    CC_SAFE_RELEASE(m_titleLabelDispatchTable);
    CC_SAFE_RELEASE(m_backgroundSpriteDispatchTable);
    CC_SAFE_RELEASE(m_backgroundSprite);
}

// ---------------------------------------------------------------------------------------
// Creation

CCControlButton* CCControlButton::create()
{
    return controlButtonMake([](CCControlButton* b) { return b->init(); });
}

CCControlButton* CCControlButton::create(CCNode* label, CCScale9Sprite* backgroundSprite)
{
    return controlButtonMake([&](CCControlButton* b) { return b->initWithLabelAndBackgroundSprite(label, backgroundSprite); });
}

CCControlButton* CCControlButton::create(const std::string& title, const char* fontName, float fontSize)
{
    return controlButtonMake(
        [&](CCControlButton* b) { return b->initWithTitleAndFontNameAndFontSize(title, fontName, fontSize); });
}

CCControlButton* CCControlButton::create(CCScale9Sprite* sprite)
{
    return controlButtonMake([&](CCControlButton* b) { return b->initWithBackgroundSprite(sprite); });
}

bool CCControlButton::init()
{
    return initWithLabelAndBackgroundSprite(CCLabelTTF::create("", "Helvetica", 12), CCScale9Sprite::create());
}

bool CCControlButton::initWithTitleAndFontNameAndFontSize(const std::string& title, const char* fontName,
                                                          float fontSize)
{
    return initWithLabelAndBackgroundSprite(CCLabelTTF::create(title.c_str(), fontName, fontSize),
                                            CCScale9Sprite::create());
}

bool CCControlButton::initWithBackgroundSprite(CCScale9Sprite* sprite)
{
    return initWithLabelAndBackgroundSprite(CCLabelTTF::create("", "Arial", 30), sprite);
}

bool CCControlButton::initWithLabelAndBackgroundSprite(CCNode* node, CCScale9Sprite* backgroundSprite)
{
    if (!CCControl::init())
        return false;
    // The title must show text and take a colour, and there must be a background.
    CCLabelProtocol* label = dynamic_cast<CCLabelProtocol*>(node);
    CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(node);
    if (!label || !rgba || !backgroundSprite)
        return false;

    m_parentInited = true;
    setTitleDispatchTable(CCDictionary::create());
    setTitleColorDispatchTable(CCDictionary::create());
    setTitleLabelDispatchTable(CCDictionary::create());
    setBackgroundSpriteDispatchTable(CCDictionary::create());
    setTouchEnabled(true);

    m_isPushed = false;
    m_zoomOnTouchDown = true;
    CC_SAFE_RELEASE_NULL(m_currentTitle);
    m_doesAdjustBackgroundImage = true;
    needsLayout();
    setPreferredSize(CCSizeZero);
    m_zoomOnTouchDown = true;

    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(CCPoint(0.5f, 0.5f));

    setTitleLabel(node);
    setBackgroundSprite(backgroundSprite);
    setColor(ccColor3B{255, 255, 255});
    setOpacity(255);
    setOpacityModifyRGB(true);

    setTitleForState(CCString::create(label->getString() ? label->getString() : ""), CCControlStateNormal);
    setTitleColorForState(rgba->getColor(), CCControlStateNormal);
    setTitleLabelForState(node, CCControlStateNormal);
    setBackgroundSpriteForState(backgroundSprite, CCControlStateNormal);

    setLabelAnchorPoint(CCPoint(0.5f, 0.5f));
    needsLayout();
    return true;
}

// ---------------------------------------------------------------------------------------
// Plain properties

CCString* CCControlButton::getCurrentTitle() { return m_currentTitle; }
const ccColor3B& CCControlButton::getCurrentTitleColor() { return m_currentTitleColor; }
CCNode* CCControlButton::getTitleLabel() { return m_titleLabel; }
void CCControlButton::setTitleLabel(CCNode* titleLabel) { controlButtonAssign(m_titleLabel, titleLabel); }
CCScale9Sprite* CCControlButton::getBackgroundSprite() { return m_backgroundSprite; }

void CCControlButton::setBackgroundSprite(CCScale9Sprite* backgroundSprite)
{
    controlButtonAssign(m_backgroundSprite, backgroundSprite);
}

CCDictionary* CCControlButton::getTitleDispatchTable() { return m_titleDispatchTable; }
void CCControlButton::setTitleDispatchTable(CCDictionary* table) { controlButtonAssign(m_titleDispatchTable, table); }
CCDictionary* CCControlButton::getTitleColorDispatchTable() { return m_titleColorDispatchTable; }

void CCControlButton::setTitleColorDispatchTable(CCDictionary* table)
{
    controlButtonAssign(m_titleColorDispatchTable, table);
}

CCDictionary* CCControlButton::getTitleLabelDispatchTable() { return m_titleLabelDispatchTable; }

void CCControlButton::setTitleLabelDispatchTable(CCDictionary* table)
{
    controlButtonAssign(m_titleLabelDispatchTable, table);
}

CCDictionary* CCControlButton::getBackgroundSpriteDispatchTable() { return m_backgroundSpriteDispatchTable; }

void CCControlButton::setBackgroundSpriteDispatchTable(CCDictionary* table)
{
    controlButtonAssign(m_backgroundSpriteDispatchTable, table);
}

CCSize CCControlButton::getPreferredSize() { return m_preferredSize; }

void CCControlButton::setPreferredSize(const CCSize& size)
{
    if (size.width == 0.0f && size.height == 0.0f) {
        m_doesAdjustBackgroundImage = true;
    } else {
        m_doesAdjustBackgroundImage = false;
        CCDictElement* element = nullptr;
        CCDICT_FOREACH(m_backgroundSpriteDispatchTable, element)
        {
            static_cast<CCScale9Sprite*>(element->getObject())->setPreferredSize(size);
        }
    }
    m_preferredSize = size;
    needsLayout();
}

bool CCControlButton::getZoomOnTouchDown() { return m_zoomOnTouchDown; }
void CCControlButton::setZoomOnTouchDown(bool zoom) { m_zoomOnTouchDown = zoom; }
CCPoint CCControlButton::getLabelAnchorPoint() { return m_labelAnchorPoint; }

void CCControlButton::setLabelAnchorPoint(const CCPoint& point)
{
    m_labelAnchorPoint = point;
    if (m_titleLabel)
        m_titleLabel->setAnchorPoint(point);
}

int CCControlButton::getVerticalMargin() { return m_marginV; }
int CCControlButton::getHorizontalMargin() { return m_marginH; }

void CCControlButton::setMargins(int marginH, int marginV)
{
    m_marginH = marginH;
    m_marginV = marginV;
    needsLayout();
}

// ---------------------------------------------------------------------------------------
// Colour and state

uint8_t CCControlButton::getOpacity() { return m_realOpacity; }

void CCControlButton::setOpacity(uint8_t opacity)
{
    CCLayerRGBA::setOpacity(opacity);
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(m_backgroundSpriteDispatchTable, element)
    {
        static_cast<CCScale9Sprite*>(element->getObject())->setOpacity(opacity);
    }
}

const ccColor3B& CCControlButton::getColor() { return m_realColor; }

void CCControlButton::setColor(const ccColor3B& color)
{
    CCLayerRGBA::setColor(color);
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(m_backgroundSpriteDispatchTable, element)
    {
        static_cast<CCScale9Sprite*>(element->getObject())->setColor(color);
    }
}

void CCControlButton::setEnabled(bool enabled)
{
    CCControl::setEnabled(enabled);
    needsLayout();
}

void CCControlButton::setSelected(bool selected)
{
    CCControl::setSelected(selected);
    needsLayout();
}

void CCControlButton::setHighlighted(bool highlighted)
{
    m_state = highlighted ? CCControlStateHighlighted : CCControlStateNormal;
    CCControl::setHighlighted(highlighted);
    if (CCAction* zoom = getActionByTag(kZoomActionTag))
        stopAction(zoom);
    needsLayout();
    if (m_zoomOnTouchDown) {
        const float scale = isHighlighted() && isEnabled() && !isSelected() ? 1.1f : 1.0f;
        CCAction* zoom = CCScaleTo::create(0.05f, scale);
        zoom->setTag(kZoomActionTag);
        runAction(zoom);
    }
}

// ---------------------------------------------------------------------------------------
// Per-state tables

CCString* CCControlButton::getTitleForState(CCControlState state)
{
    if (!m_titleDispatchTable)
        return CCString::create("");
    if (CCString* title = static_cast<CCString*>(m_titleDispatchTable->objectForIntKey(state)))
        return title;
    return static_cast<CCString*>(m_titleDispatchTable->objectForIntKey(CCControlStateNormal));
}

void CCControlButton::setTitleForState(CCString* title, CCControlState state)
{
    m_titleDispatchTable->removeObjectForIntKey(state);
    if (title)
        m_titleDispatchTable->setObjectForIntKey(title, state);
    if (getState() == state)
        needsLayout();
}

ccColor3B CCControlButton::getTitleColorForState(CCControlState state)
{
    const ccColor3B white{255, 255, 255};
    if (!m_titleColorDispatchTable)
        return white;
    CCColor3bObject* colour = static_cast<CCColor3bObject*>(m_titleColorDispatchTable->objectForIntKey(state));
    if (!colour)
        colour = static_cast<CCColor3bObject*>(m_titleColorDispatchTable->objectForIntKey(CCControlStateNormal));
    return colour ? colour->value : white;
}

void CCControlButton::setTitleColorForState(ccColor3B color, CCControlState state)
{
    m_titleColorDispatchTable->removeObjectForIntKey(state);
    m_titleColorDispatchTable->setObjectForIntKey(CCColor3bObject::create(color), state);
    if (getState() == state)
        needsLayout();
}

CCNode* CCControlButton::getTitleLabelForState(CCControlState state)
{
    if (CCNode* label = static_cast<CCNode*>(m_titleLabelDispatchTable->objectForIntKey(state)))
        return label;
    return static_cast<CCNode*>(m_titleLabelDispatchTable->objectForIntKey(CCControlStateNormal));
}

void CCControlButton::setTitleLabelForState(CCNode* label, CCControlState state)
{
    // Kept alive across its own replacement.
    CC_SAFE_RETAIN(label);
    if (CCNode* previous = static_cast<CCNode*>(m_titleLabelDispatchTable->objectForIntKey(state))) {
        removeChild(previous, true);
        m_titleLabelDispatchTable->removeObjectForIntKey(state);
    }
    if (label) {
        m_titleLabelDispatchTable->setObjectForIntKey(label, state);
        label->setVisible(false);
        label->setAnchorPoint(CCPoint(0.5f, 0.5f));
        addChild(label, 1);
    }
    CC_SAFE_RELEASE(label);
    if (getState() == state)
        needsLayout();
}

void CCControlButton::setTitleTTFForState(const char* fontName, CCControlState state)
{
    CCString* title = getTitleForState(state);
    setTitleLabelForState(CCLabelTTF::create(title ? title->getCString() : "", fontName, 12), state);
}

const char* CCControlButton::getTitleTTFForState(CCControlState state)
{
    CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(getTitleLabelForState(state));
    return label ? label->getFontName() : "";
}

void CCControlButton::setTitleTTFSizeForState(float size, CCControlState state)
{
    if (CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(getTitleLabelForState(state)))
        label->setFontSize(size);
}

float CCControlButton::getTitleTTFSizeForState(CCControlState state)
{
    CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(getTitleLabelForState(state));
    return label ? label->getFontSize() : 0.0f;
}

void CCControlButton::setTitleBMFontForState(const char* fntFile, CCControlState state)
{
    CCString* title = getTitleForState(state);
    setTitleLabelForState(CCLabelBMFont::create(title ? title->getCString() : "", fntFile), state);
}

const char* CCControlButton::getTitleBMFontForState(CCControlState state)
{
    CCLabelBMFont* label = dynamic_cast<CCLabelBMFont*>(getTitleLabelForState(state));
    return label ? label->getFntFile() : "";
}

CCScale9Sprite* CCControlButton::getBackgroundSpriteForState(CCControlState state)
{
    if (CCScale9Sprite* sprite = static_cast<CCScale9Sprite*>(m_backgroundSpriteDispatchTable->objectForIntKey(state)))
        return sprite;
    return static_cast<CCScale9Sprite*>(m_backgroundSpriteDispatchTable->objectForIntKey(CCControlStateNormal));
}

void CCControlButton::setBackgroundSpriteForState(CCScale9Sprite* sprite, CCControlState state)
{
    const CCSize oldPreferredSize = m_preferredSize;
    CC_SAFE_RETAIN(sprite);
    if (CCNode* previous = static_cast<CCNode*>(m_backgroundSpriteDispatchTable->objectForIntKey(state))) {
        removeChild(previous, true);
        m_backgroundSpriteDispatchTable->removeObjectForIntKey(state);
    }
    if (sprite) {
        m_backgroundSpriteDispatchTable->setObjectForIntKey(sprite, state);
        sprite->setVisible(false);
        sprite->setAnchorPoint(CCPoint(0.5f, 0.5f));
        addChild(sprite, sprite->getZOrder(), sprite->getTag());
        if (!(m_preferredSize.width == 0.0f && m_preferredSize.height == 0.0f)) {
            // A size one larger first, so that the sprite takes the preferred size anew
            // even when it already has it.
            if (oldPreferredSize.equals(m_preferredSize))
                sprite->setPreferredSize(CCSize(m_preferredSize.width + 1, m_preferredSize.height + 1));
            sprite->setPreferredSize(m_preferredSize);
        }
    }
    CC_SAFE_RELEASE(sprite);
    if (getState() == state)
        needsLayout();
}

void CCControlButton::setBackgroundSpriteFrameForState(CCSpriteFrame* spriteFrame, CCControlState state)
{
    if (CCScale9Sprite* sprite = CCScale9Sprite::createWithSpriteFrame(spriteFrame))
        setBackgroundSpriteForState(sprite, state);
}

// ---------------------------------------------------------------------------------------
// Layout

void CCControlButton::needsLayout()
{
    if (!m_parentInited)
        return;
    if (m_titleLabel)
        m_titleLabel->setVisible(false);
    if (m_backgroundSprite)
        m_backgroundSprite->setVisible(false);
    setLabelAnchorPoint(m_labelAnchorPoint);

    CCString* title = getTitleForState(m_state);
    CC_SAFE_RETAIN(title);
    CC_SAFE_RELEASE(m_currentTitle);
    m_currentTitle = title;
    m_currentTitleColor = getTitleColorForState(m_state);

    const CCPoint centre(m_contentSize.width / 2, m_contentSize.height / 2);
    setTitleLabel(getTitleLabelForState(m_state));
    if (m_titleLabel) {
        if (CCLabelProtocol* label = dynamic_cast<CCLabelProtocol*>(m_titleLabel); label && m_currentTitle)
            label->setString(m_currentTitle->getCString());
        if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(m_titleLabel))
            rgba->setColor(m_currentTitleColor);
        m_titleLabel->setPosition(centre);
    }

    setBackgroundSprite(getBackgroundSpriteForState(m_state));
    if (m_backgroundSprite)
        m_backgroundSprite->setPosition(centre);

    const CCSize titleSize = m_titleLabel ? m_titleLabel->getBoundingBox().size : CCSizeZero;
    if (m_backgroundSprite) {
        if (m_doesAdjustBackgroundImage) {
            m_backgroundSprite->setContentSize(
                CCSize(titleSize.width + m_marginH * 2, titleSize.height + m_marginV * 2));
        } else {
            CCSize preferred = m_backgroundSprite->getPreferredSize();
            if (preferred.width <= 0)
                preferred.width = titleSize.width;
            if (preferred.height <= 0)
                preferred.height = titleSize.height;
            m_backgroundSprite->setContentSize(preferred);
        }
    }

    const CCRect titleRect = m_titleLabel ? m_titleLabel->getBoundingBox() : CCRectZero;
    const CCRect backgroundRect = m_backgroundSprite ? m_backgroundSprite->getBoundingBox() : CCRectZero;
    setContentSize(controlRectUnion(titleRect, backgroundRect).size);

    const CCPoint newCentre(m_contentSize.width / 2, m_contentSize.height / 2);
    if (m_titleLabel) {
        m_titleLabel->setPosition(newCentre);
        m_titleLabel->setVisible(true);
    }
    if (m_backgroundSprite) {
        m_backgroundSprite->setPosition(newCentre);
        m_backgroundSprite->setVisible(true);
    }
}

// ---------------------------------------------------------------------------------------
// Touches

bool CCControlButton::touchBegan(CCTouch* touch, CCEvent*)
{
    if (!isTouchInside(touch) || !isEnabled() || !controlButtonShownWithAncestors(this))
        return false;
    m_isPushed = true;
    setHighlighted(true);
    sendActionsForControlEvents(CCControlEventTouchDown);
    return true;
}

void CCControlButton::touchMoved(CCTouch* touch, CCEvent*)
{
    if (!isEnabled() || !m_isPushed || isSelected()) {
        if (isHighlighted())
            setHighlighted(false);
        return;
    }
    const bool inside = isTouchInside(touch);
    if (inside && !isHighlighted()) {
        setHighlighted(true);
        sendActionsForControlEvents(CCControlEventTouchDragEnter);
    } else if (inside && isHighlighted()) {
        sendActionsForControlEvents(CCControlEventTouchDragInside);
    } else if (!inside && isHighlighted()) {
        setHighlighted(false);
        sendActionsForControlEvents(CCControlEventTouchDragExit);
    } else {
        sendActionsForControlEvents(CCControlEventTouchDragOutside);
    }
}

void CCControlButton::touchEnded(CCTouch* touch, CCEvent*)
{
    m_isPushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(isTouchInside(touch) ? CCControlEventTouchUpInside : CCControlEventTouchUpOutside);
}

void CCControlButton::touchCancelled(CCTouch*, CCEvent*)
{
    m_isPushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(CCControlEventTouchCancel);
}

} // namespace engine::extension
