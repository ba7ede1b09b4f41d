#pragma once
// A tappable picture of a screen. It is not drawn as one node: it keeps up to four images
// (normal, overlay = label, highlight = pressed, flash = extra), places them on its shared
// layer and keeps a touch area there. It never receives touches itself: the owning scene finds
// the pressed button through the touch area and calls the press, sound and tap-effect
// operations. Positions are layout coordinates (origin top left, y downward). Main thread only.

#include "engine/CCNode.h"

#include <cstdint>

class TouchObject;

class SpriteButton : public engine::CCNode {
public:
    enum TapEffect { kEffectNone = 0, kEffectPop = 1, kEffectTint = 2, kEffectFlash = 3, kEffectHidePressed = 4 };

    // Autoreleased; every image null, sound id -1, every flag and number 0.
    static SpriteButton* create();
    // A button of the normal image at (x, y) on the layer: the images are anchored at their
    // centre and hidden but the normal and overlay ones, not yet attached to the layer.
    static SpriteButton* create(int tapEffectKind, int layerIndex, int buttonId, int zOrder, engine::CCNode* normal,
                                float x, float y, engine::CCNode* overlay = nullptr);
    ~SpriteButton() override;

    void setScale(float scale) override;
    void setScale(float scaleX, float scaleY) override;
    void setVisible(bool visible) override;

    virtual void layout();
    virtual void setEnabled(bool enabled);
    virtual void playTapEffect();
    virtual void showPressed();
    virtual void hidePressed();
    virtual bool isPressed();
    // The playback id of the sound it started; 0 when it played none.
    virtual unsigned int playSound();
    virtual engine::CCNode* getNormalImage() const { return m_normalImage; }
    virtual void setNormalImage(engine::CCNode* node);
    virtual engine::CCNode* getOverlayImage() const { return m_overlayImage; }
    virtual void setOverlayImage(engine::CCNode* node);
    virtual engine::CCNode* getHighlightImage() const { return m_highlightImage; }
    virtual void setHighlightImage(engine::CCNode* node);
    virtual engine::CCNode* getFlashImage() const { return m_flashImage; }
    virtual void setFlashImage(engine::CCNode* node);
    virtual TouchObject* getTouchArea() const { return m_touchArea; }
    virtual int getSoundId() const { return m_soundId; }
    virtual void setSoundId(int soundId) { m_soundId = soundId; }
    virtual bool getUserFlag() const { return m_userFlag; }
    virtual void setUserFlag(bool on) { m_userFlag = on; }
    virtual bool getUserFlag2() const { return m_userFlag2; }
    // The touch priority: a layer's buttons are ordered by it, highest first.
    virtual std::uint16_t getUserValue() const { return m_userValue; }
    virtual void setUserValue(std::uint16_t value) { m_userValue = value; }
    virtual int getLayerIndex() const { return m_layerIndex; }

    // Puts the images on the layer (unless a batch node already holds them) at the z-order
    // (highlight and flash one above), registers the button with the layer, lays it out,
    // shows and enables it. Images already on a parent are not added again.
    void attachToLayer();
    // The touch area becomes the rectangle at the position with the normal image's displayed
    // size; made (on the button's layer, tagged with the button id) when there is none.
    void updateTouchArea();
    void setTouchArea(float x, float y, float width, float height);
    void setButtonPosition(float x, float y);
    // Normal (and highlight) image anchored at the centre, the button given their size and
    // scale, the touch area over the normal image, then attached.
    void layoutCentered();
    void setZOrderAndAttach(int zOrder);

    float getX() const { return m_x; }
    float getY() const { return m_y; }
    // The normal image's displayed height, as a whole number.
    int getHeight() const;
    // The normal image's displayed width, as a whole number.
    int getWidth() const;
    // Whether setButtonGrayScale left the images grey.
    bool isGrayScale() const { return m_grayScale; }
    void setGrayScale(bool gray) { m_grayScale = gray; }
    int getButtonId() const { return m_buttonId; }
    void setButtonId(int id) { m_buttonId = id; }
    int getTapEffectKind() const { return m_tapEffectKind; }
    void setTapEffectKind(int kind) { m_tapEffectKind = kind; }
    bool isEnabled() const { return m_enabled; }
    int getButtonZOrder() const { return m_zOrder; }
    void setOverlayOffset(int x, int y)
    {
        m_overlayOffsetX = x;
        m_overlayOffsetY = y;
    }
    engine::CCNode* getExtraNode() const { return m_extraNode; }
    void setExtraNode(engine::CCNode* node);
    bool isImagesInBatch() const { return m_imagesInBatch; }
    void setImagesInBatch(bool on) { m_imagesInBatch = on; }
    void setTapEffectDisabled(bool on) { m_tapEffectDisabled = on; }
    void setUserFlag2(bool on) { m_userFlag2 = on; }
    void setLayerIndex(int index) { m_layerIndex = index; }

    // The touch priority of a registered button (the layers' button lists sort by it).
    static unsigned short touchPriorityOf(engine::CCObject* button);

protected:
    SpriteButton() = default;
    void setImage(engine::CCNode*& slot, engine::CCNode* node);
    // The normal image's displayed size (content size x scale x resolution scale).
    engine::CCSize normalDisplaySize() const;
    // Centres the normal image on the position and moves the node there.
    void placeNormalImage();

    float m_x = 0.0f;
    float m_y = 0.0f;
    int m_tapEffectKind = 0;
    int m_buttonId = 0;
    float m_baseScaleX = 0.0f;
    float m_baseScaleY = 0.0f;
    bool m_enabled = false;
    int m_zOrder = 0;
    int m_overlayOffsetX = 0;
    int m_overlayOffsetY = 0;
    engine::CCNode* m_extraNode = nullptr;  // retained
    bool m_imagesInBatch = false;
    bool m_tapEffectDisabled = false;
    engine::CCNode* m_normalImage = nullptr;     // retained
    engine::CCNode* m_overlayImage = nullptr;    // retained
    engine::CCNode* m_highlightImage = nullptr;  // retained
    engine::CCNode* m_flashImage = nullptr;      // retained
    TouchObject* m_touchArea = nullptr;          // retained
    int m_soundId = -1;
    bool m_userFlag = false;
    bool m_userFlag2 = false;
    std::uint16_t m_userValue = 0;
    int m_layerIndex = 0;
    bool m_grayScale = false;
};

// The common creators: the normal image with optional overlay, highlight and flash images,
// highlight and flash hidden and anchored at their centre; `imagesInBatch` when the normal
// image already sits in a batch node. Not yet attached. Null without a normal image.
SpriteButton* createSpriteButton(int layerIndex, int buttonId, int zOrder, engine::CCNode* normal,
                                 engine::CCNode* overlay, engine::CCNode* highlight, engine::CCNode* flash, float x,
                                 float y);
SpriteButton* createHighlightSpriteButton(int layerIndex, int buttonId, int zOrder, engine::CCNode* normal,
                                          engine::CCNode* highlight, float x, float y);

// Grey: the normal and overlay images turn white (restoreNodeColor) and draw through the
// grey-scale program; not grey: the standard textured-colour program again. The button keeps
// the mark. When the grey program cannot be built the images and the mark stay as they were
// and false is answered.
bool setButtonGrayScale(SpriteButton* button, bool gray);
