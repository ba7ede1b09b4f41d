#pragma once
// The titled push button: a title label over a nine-slice background, with a title text,
// title colour, label and background chosen per control state (falling back to the normal
// state's), a short zoom while pressed, and the standard touch events. The background is
// sized from the title plus margins, or from a preferred size.

#include "engine/ccTypes.h"
#include "extensions/GUI/CCControlExtension/CCControl.h"

#include <string>

namespace engine {
class CCString;
class CCSpriteFrame;
}

namespace engine::extension {

class CCScale9Sprite;

// One RGB colour as an object, for the per-state colour table.
class CCColor3bObject : public CCObject {
public:
    explicit CCColor3bObject(const ccColor3B& color) : value(color) {}
    static CCColor3bObject* create(const ccColor3B& color);
    ccColor3B value;
};

class CCControlButton : public CCControl {
public:
    CCControlButton();
    ~CCControlButton() override;

    // Autoreleased buttons; null when the initialiser fails (a title node without the text
    // or colour interface, or no background sprite).
    static CCControlButton* create();
    static CCControlButton* create(CCNode* label, CCScale9Sprite* backgroundSprite);
    static CCControlButton* create(const std::string& title, const char* fontName, float fontSize);
    static CCControlButton* create(CCScale9Sprite* sprite);

    // Overrides.
    bool init() override;
    bool touchBegan(CCTouch* touch, CCEvent* event) override;
    void touchMoved(CCTouch* touch, CCEvent* event) override;
    void touchEnded(CCTouch* touch, CCEvent* event) override;
    void touchCancelled(CCTouch* touch, CCEvent* event) override;
    uint8_t getOpacity() override;
    void setOpacity(uint8_t opacity) override;
    const ccColor3B& getColor() override;
    void setColor(const ccColor3B& color) override;
    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;
    void setHighlighted(bool highlighted) override;
    void needsLayout() override;

    // New operations, in slot order.
    virtual CCString* getCurrentTitle();
    virtual const ccColor3B& getCurrentTitleColor();
    virtual CCNode* getTitleLabel();
    virtual void setTitleLabel(CCNode* titleLabel);
    virtual CCScale9Sprite* getBackgroundSprite();
    virtual void setBackgroundSprite(CCScale9Sprite* backgroundSprite);
    virtual CCSize getPreferredSize();
    virtual void setPreferredSize(const CCSize& size);
    virtual bool getZoomOnTouchDown();
    virtual void setZoomOnTouchDown(bool zoom);
    virtual CCPoint getLabelAnchorPoint();
    virtual void setLabelAnchorPoint(const CCPoint& point);
    virtual CCDictionary* getTitleDispatchTable();
    virtual void setTitleDispatchTable(CCDictionary* table);
    virtual CCDictionary* getTitleColorDispatchTable();
    virtual void setTitleColorDispatchTable(CCDictionary* table);
    virtual CCDictionary* getTitleLabelDispatchTable();
    virtual void setTitleLabelDispatchTable(CCDictionary* table);
    virtual CCDictionary* getBackgroundSpriteDispatchTable();
    virtual void setBackgroundSpriteDispatchTable(CCDictionary* table);
    virtual int getVerticalMargin();
    virtual int getHorizontalMargin();
    virtual void setMargins(int marginH, int marginV);
    virtual bool initWithLabelAndBackgroundSprite(CCNode* label, CCScale9Sprite* backgroundSprite);
    virtual bool initWithTitleAndFontNameAndFontSize(const std::string& title, const char* fontName, float fontSize);
    virtual bool initWithBackgroundSprite(CCScale9Sprite* sprite);
    virtual CCString* getTitleForState(CCControlState state);
    virtual void setTitleForState(CCString* title, CCControlState state);
    virtual ccColor3B getTitleColorForState(CCControlState state);
    virtual void setTitleColorForState(ccColor3B color, CCControlState state);
    virtual CCNode* getTitleLabelForState(CCControlState state);
    virtual void setTitleLabelForState(CCNode* label, CCControlState state);
    virtual void setTitleTTFForState(const char* fontName, CCControlState state);
    virtual const char* getTitleTTFForState(CCControlState state);
    virtual void setTitleTTFSizeForState(float size, CCControlState state);
    virtual float getTitleTTFSizeForState(CCControlState state);
    virtual void setTitleBMFontForState(const char* fntFile, CCControlState state);
    virtual const char* getTitleBMFontForState(CCControlState state);
    virtual CCScale9Sprite* getBackgroundSpriteForState(CCControlState state);
    virtual void setBackgroundSpriteForState(CCScale9Sprite* sprite, CCControlState state);
    virtual void setBackgroundSpriteFrameForState(CCSpriteFrame* spriteFrame, CCControlState state);

    // The tag of the zoom action run while the button is pressed.
    static constexpr int kZoomActionTag = static_cast<int>(0xCCCB0001u);

protected:
    CCString* m_currentTitle = nullptr;  // retained
    ccColor3B m_currentTitleColor{255, 255, 255};
    bool m_doesAdjustBackgroundImage = false;
    CCNode* m_titleLabel = nullptr;                 // retained; also a child
    CCScale9Sprite* m_backgroundSprite = nullptr;  // retained; also a child
    CCSize m_preferredSize;
    bool m_zoomOnTouchDown = false;
    CCPoint m_labelAnchorPoint;
    bool m_isPushed = false;
    bool m_parentInited = false;
    CCDictionary* m_titleDispatchTable = nullptr;             // retained: state -> CCString
    CCDictionary* m_titleColorDispatchTable = nullptr;        // retained: state -> CCColor3bObject
    CCDictionary* m_titleLabelDispatchTable = nullptr;        // retained: state -> label node
    CCDictionary* m_backgroundSpriteDispatchTable = nullptr;  // retained: state -> CCScale9Sprite
    int m_marginV = 2;
    int m_marginH = 8;
};

} // namespace engine::extension
