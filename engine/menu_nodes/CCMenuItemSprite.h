#pragma once
// A menu item that shows one of three child nodes: the normal image, the selected image
// while a finger is on it, and the disabled image while it is disabled. Missing images
// fall back to the normal one.

#include "engine/menu_nodes/CCMenuItem.h"

namespace engine {

class CCMenuItemSprite : public CCMenuItem {
public:
    CCMenuItemSprite() = default;
    ~CCMenuItemSprite() override = default;

    static CCMenuItemSprite* create(CCNode* normal, CCNode* selected, CCNode* disabled = nullptr);
    static CCMenuItemSprite* create(CCNode* normal, CCNode* selected, CCNode* disabled, CCObject* listener,
                                    SEL_MenuHandler selector);
    bool initWithNormalSprite(CCNode* normal, CCNode* selected, CCNode* disabled, CCObject* listener,
                              SEL_MenuHandler selector);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    virtual CCNode* getNormalImage();
    virtual void setNormalImage(CCNode* image);
    virtual CCNode* getSelectedImage();
    virtual void setSelectedImage(CCNode* image);
    virtual CCNode* getDisabledImage();
    virtual void setDisabledImage(CCNode* image);
    virtual void updateImagesVisibility();

    enum { kNormalTag = 1, kSelectedTag = 2, kDisabledTag = 3 };

protected:
    // Children of the item (held by the children array).
    CCNode* m_normalImage = nullptr;
    CCNode* m_selectedImage = nullptr;
    CCNode* m_disabledImage = nullptr;

private:
    void replaceImage(CCNode*& slot, CCNode* image, int tag);
};

} // namespace engine
