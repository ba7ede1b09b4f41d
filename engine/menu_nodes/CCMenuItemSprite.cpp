#include "engine/menu_nodes/CCMenuItemSprite.h"

namespace engine {

CCMenuItemSprite* CCMenuItemSprite::create(CCNode* normal, CCNode* selected, CCNode* disabled)
{
    return create(normal, selected, disabled, nullptr, nullptr);
}

CCMenuItemSprite* CCMenuItemSprite::create(CCNode* normal, CCNode* selected, CCNode* disabled, CCObject* listener,
                                           SEL_MenuHandler selector)
{
    CCMenuItemSprite* item = new CCMenuItemSprite();
    if (!item->init() || !item->initWithNormalSprite(normal, selected, disabled, listener, selector)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool CCMenuItemSprite::initWithNormalSprite(CCNode* normal, CCNode* selected, CCNode* disabled, CCObject* listener,
                                            SEL_MenuHandler selector)
{
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_listener = listener;
    m_selector = selector;
    m_enabled = true;
    m_selected = false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    if (m_normalImage)
        setContentSize(m_normalImage->getContentSize());
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void CCMenuItemSprite::replaceImage(CCNode*& slot, CCNode* image, int tag)
{
    if (image) {
        addChild(image, 0, tag);
        image->setAnchorPoint(CCPoint(0.0f, 0.0f));
    }
    if (slot)
        removeChild(slot, true);
    slot = image;
}

CCNode* CCMenuItemSprite::getNormalImage() { return m_normalImage; }

void CCMenuItemSprite::setNormalImage(CCNode* image)
{
    if (image == m_normalImage)
        return;
    replaceImage(m_normalImage, image, kNormalTag);
    // Without a new image the item keeps the size it had.
    if (image)
        setContentSize(image->getContentSize());
    updateImagesVisibility();
}

CCNode* CCMenuItemSprite::getSelectedImage() { return m_selectedImage; }

void CCMenuItemSprite::setSelectedImage(CCNode* image)
{
    if (image == m_selectedImage)
        return;
    replaceImage(m_selectedImage, image, kSelectedTag);
    updateImagesVisibility();
}

CCNode* CCMenuItemSprite::getDisabledImage() { return m_disabledImage; }

void CCMenuItemSprite::setDisabledImage(CCNode* image)
{
    if (image == m_disabledImage)
        return;
    replaceImage(m_disabledImage, image, kDisabledTag);
    updateImagesVisibility();
}

void CCMenuItemSprite::selected()
{
    CCMenuItem::selected();
    if (!m_normalImage)
        return;
    if (m_disabledImage)
        m_disabledImage->setVisible(false);
    if (m_selectedImage) {
        m_normalImage->setVisible(false);
        m_selectedImage->setVisible(true);
    } else {
        m_normalImage->setVisible(true);
    }
}

void CCMenuItemSprite::unselected()
{
    CCMenuItem::unselected();
    if (!m_normalImage)
        return;
    m_normalImage->setVisible(true);
    if (m_selectedImage)
        m_selectedImage->setVisible(false);
    if (m_disabledImage)
        m_disabledImage->setVisible(false);
}

void CCMenuItemSprite::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    CCMenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void CCMenuItemSprite::updateImagesVisibility()
{
    if (!m_enabled && m_disabledImage) {
        if (m_normalImage)
            m_normalImage->setVisible(false);
        if (m_selectedImage)
            m_selectedImage->setVisible(false);
        m_disabledImage->setVisible(true);
        return;
    }
    if (m_normalImage)
        m_normalImage->setVisible(true);
    if (m_selectedImage)
        m_selectedImage->setVisible(false);
    if (m_disabledImage)
        m_disabledImage->setVisible(false);
}

} // namespace engine
