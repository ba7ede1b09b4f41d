#include "extensions/GUI/widgets/Button.h"

#include "engine/CCRGBAProtocol.h"
#include "engine/actions/CCActionProperty.h"
#include "engine/label_nodes/CCLabelTTF.h"
#include "extensions/GUI/widgets/WidgetRenderer.h"

namespace engine::ui {

namespace {

constexpr float kButtonZoomDuration = 0.05f;
constexpr float kButtonZoomStep = 0.1f;
const ccColor3B kButtonPressedGrey{166, 166, 166};

void buttonSetColor(CCNode* renderer, const ccColor3B& color)
{
    if (auto* rgba = widgetAsRGBA(renderer))
        rgba->setColor(color);
}

} // namespace

Button::Button() = default;
Button::~Button() = default;

Button* Button::create()
{
    auto* button = new Button();
    if (button->init()) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

bool Button::init()
{
    if (!Widget::init())
        return false;
    setTouchEnabled(true);
    return true;
}

void Button::initRenderer()
{
    m_buttonNormalRenderer = widgetCreateRenderer(false);
    m_buttonClickedRenderer = widgetCreateRenderer(false);
    m_buttonDisableRenderer = widgetCreateRenderer(false);
    m_titleRenderer = CCLabelTTF::create();
    CCNodeRGBA::addChild(m_buttonNormalRenderer, -2, -1);
    CCNodeRGBA::addChild(m_buttonClickedRenderer, -2, -1);
    CCNodeRGBA::addChild(m_buttonDisableRenderer, -2, -1);
    CCNodeRGBA::addChild(m_titleRenderer, -1, -1);
}

void Button::setScale9Enabled(bool enabled)
{
    if (enabled == m_scale9Enabled)
        return;
    m_brightStyle = BrightStyleNone;
    m_scale9Enabled = enabled;
    CCNodeRGBA::removeChild(m_buttonNormalRenderer, true);
    CCNodeRGBA::removeChild(m_buttonClickedRenderer, true);
    CCNodeRGBA::removeChild(m_buttonDisableRenderer, true);
    m_buttonNormalRenderer = widgetCreateRenderer(enabled);
    m_buttonClickedRenderer = widgetCreateRenderer(enabled);
    m_buttonDisableRenderer = widgetCreateRenderer(enabled);
    // The loaders skip an empty name, so keep the names aside and reload from them.
    const std::string normal = m_normalFileName, pressed = m_clickedFileName, disabled = m_disabledFileName;
    m_normalTextureLoaded = m_pressedTextureLoaded = m_disabledTextureLoaded = false;
    loadTextureNormal(normal.c_str(), m_normalTexType);
    loadTexturePressed(pressed.c_str(), m_pressedTexType);
    loadTextureDisabled(disabled.c_str(), m_disabledTexType);
    // The new renderers take the flags as a load used to give them all: when any texture came
    // back, every renderer is flipped, the ones left without a texture too.
    if (m_normalTextureLoaded || m_pressedTextureLoaded || m_disabledTextureLoaded) {
        updateFlippedX();
        updateFlippedY();
    }
    CCNodeRGBA::addChild(m_buttonNormalRenderer, -2, -1);
    CCNodeRGBA::addChild(m_buttonClickedRenderer, -2, -1);
    CCNodeRGBA::addChild(m_buttonDisableRenderer, -2, -1);
    widgetSwitchScale9IgnoreSize(this, enabled, m_prevIgnoreSize);
    setCapInsetsNormalRenderer(m_capInsetsNormal);
    setCapInsetsPressedRenderer(m_capInsetsPressed);
    setCapInsetsDisabledRenderer(m_capInsetsDisabled);
    setBright(m_bright);
}

void Button::setIgnoreSize(bool ignore)
{
    if (m_scale9Enabled && ignore)
        return;
    Widget::setIgnoreSize(ignore);
    m_prevIgnoreSize = ignore;
}

void Button::loadTextures(const char* normal, const char* pressed, const char* disabled, int texType)
{
    loadTextureNormal(normal, texType);
    loadTexturePressed(pressed, texType);
    loadTextureDisabled(disabled, texType);
}

void Button::buttonRefreshRenderer(CCNode* renderer)
{
    renderer->setAnchorPoint(getAnchorPoint());
    // Only the renderer that took a texture can have lost its flip; the title and the other
    // two already carry the button's flags (set with them, or at their own load). Re-flipping
    // all of them on every load made a button's three loads flip nine renderers.
    widgetFlipRendererX(renderer, m_flipX);
    widgetFlipRendererY(renderer, m_flipY);
    updateRGBAToRenderer(renderer);
}

void Button::loadTextureNormal(const char* fileName, int texType)
{
    if (!widgetLoadNamedTexture(m_buttonNormalRenderer, fileName, texType, m_capInsetsNormal,
                               m_normalFileName, m_normalTexType))
        return;
    m_normalTextureSize = m_buttonNormalRenderer->getContentSize();
    normalTextureScaleChangedWithSize();
    buttonRefreshRenderer(m_buttonNormalRenderer);
    m_normalTextureLoaded = true;
}

void Button::loadTexturePressed(const char* fileName, int texType)
{
    if (!widgetLoadNamedTexture(m_buttonClickedRenderer, fileName, texType, m_capInsetsPressed,
                               m_clickedFileName, m_pressedTexType))
        return;
    m_pressedTextureSize = m_buttonClickedRenderer->getContentSize();
    pressedTextureScaleChangedWithSize();
    buttonRefreshRenderer(m_buttonClickedRenderer);
    m_pressedTextureLoaded = true;
}

void Button::loadTextureDisabled(const char* fileName, int texType)
{
    if (!widgetLoadNamedTexture(m_buttonDisableRenderer, fileName, texType, m_capInsetsDisabled,
                               m_disabledFileName, m_disabledTexType))
        return;
    m_disabledTextureSize = m_buttonDisableRenderer->getContentSize();
    disabledTextureScaleChangedWithSize();
    buttonRefreshRenderer(m_buttonDisableRenderer);
    m_disabledTextureLoaded = true;
}

void Button::setCapInsets(const CCRect& capInsets)
{
    setCapInsetsNormalRenderer(capInsets);
    setCapInsetsPressedRenderer(capInsets);
    setCapInsetsDisabledRenderer(capInsets);
}

void Button::setCapInsetsNormalRenderer(const CCRect& capInsets)
{
    m_capInsetsNormal = capInsets;
    if (m_scale9Enabled)
        widgetApplyCapInsets(m_buttonNormalRenderer, capInsets);
}

void Button::setCapInsetsPressedRenderer(const CCRect& capInsets)
{
    m_capInsetsPressed = capInsets;
    if (m_scale9Enabled)
        widgetApplyCapInsets(m_buttonClickedRenderer, capInsets);
}

void Button::setCapInsetsDisabledRenderer(const CCRect& capInsets)
{
    m_capInsetsDisabled = capInsets;
    if (m_scale9Enabled)
        widgetApplyCapInsets(m_buttonDisableRenderer, capInsets);
}

void Button::onPressStateNormal()
{
    m_buttonNormalRenderer->setVisible(true);
    m_buttonClickedRenderer->setVisible(false);
    m_buttonDisableRenderer->setVisible(false);
    if (m_pressedTextureLoaded) {
        if (m_pressedActionEnabled) {
            m_buttonNormalRenderer->stopAllActions();
            m_buttonClickedRenderer->stopAllActions();
            m_buttonNormalRenderer->runAction(
                CCScaleTo::create(kButtonZoomDuration, m_normalTextureScaleXInSize, m_normalTextureScaleYInSize));
            m_buttonClickedRenderer->setScaleX(m_pressedTextureScaleXInSize);
            m_buttonClickedRenderer->setScaleY(m_pressedTextureScaleYInSize);
        }
    } else if (m_scale9Enabled) {
        updateTextureRGBA();
    } else {
        m_buttonNormalRenderer->stopAllActions();
        m_buttonNormalRenderer->setScaleX(m_normalTextureScaleXInSize);
        m_buttonNormalRenderer->setScaleY(m_normalTextureScaleYInSize);
    }
}

void Button::onPressStatePressed()
{
    if (m_pressedTextureLoaded) {
        m_buttonNormalRenderer->setVisible(false);
        m_buttonClickedRenderer->setVisible(true);
        m_buttonDisableRenderer->setVisible(false);
        if (m_pressedActionEnabled) {
            m_buttonNormalRenderer->stopAllActions();
            m_buttonClickedRenderer->stopAllActions();
            const float sx = m_pressedTextureScaleXInSize + kButtonZoomStep;
            const float sy = m_pressedTextureScaleYInSize + kButtonZoomStep;
            m_buttonClickedRenderer->runAction(CCScaleTo::create(kButtonZoomDuration, sx, sy));
            m_buttonNormalRenderer->setScaleX(sx);
            m_buttonNormalRenderer->setScaleY(sy);
        }
        return;
    }
    // Without a pressed image only the normal image shows, grown or greyed.
    m_buttonNormalRenderer->setVisible(true);
    m_buttonClickedRenderer->setVisible(false);
    m_buttonDisableRenderer->setVisible(false);
    if (m_scale9Enabled) {
        buttonSetColor(m_buttonNormalRenderer, kButtonPressedGrey);
    } else {
        m_buttonNormalRenderer->stopAllActions();
        m_buttonNormalRenderer->setScaleX(m_normalTextureScaleXInSize + kButtonZoomStep);
        m_buttonNormalRenderer->setScaleY(m_normalTextureScaleYInSize + kButtonZoomStep);
    }
}

void Button::onPressStateDisabled()
{
    m_buttonNormalRenderer->setVisible(false);
    m_buttonClickedRenderer->setVisible(false);
    m_buttonDisableRenderer->setVisible(true);
    m_buttonNormalRenderer->setScaleX(m_normalTextureScaleXInSize);
    m_buttonNormalRenderer->setScaleY(m_normalTextureScaleYInSize);
    m_buttonClickedRenderer->setScaleX(m_pressedTextureScaleXInSize);
    m_buttonClickedRenderer->setScaleY(m_pressedTextureScaleYInSize);
}

void Button::setAnchorPoint(const CCPoint& point)
{
    Widget::setAnchorPoint(point);
    m_buttonNormalRenderer->setAnchorPoint(point);
    m_buttonClickedRenderer->setAnchorPoint(point);
    m_buttonDisableRenderer->setAnchorPoint(point);
    m_titleRenderer->setPosition(
        CCPoint(m_size.width * (0.5f - point.x), m_size.height * (0.5f - point.y)));
}

const CCSize& Button::getContentSize() const { return m_normalTextureSize; }

CCNode* Button::getVirtualRenderer()
{
    if (!m_bright)
        return m_buttonDisableRenderer;
    switch (m_brightStyle) {
    case BrightStyleNormal:
        return m_buttonNormalRenderer;
    case BrightStyleHighlight:
        return m_buttonClickedRenderer;
    default:
        return nullptr;
    }
}

std::string Button::getDescription() const { return "Button"; }

void Button::onSizeChanged()
{
    Widget::onSizeChanged();
    normalTextureScaleChangedWithSize();
    pressedTextureScaleChangedWithSize();
    disabledTextureScaleChangedWithSize();
}

void Button::normalTextureScaleChangedWithSize()
{
    if (m_ignoreSize) {
        if (!m_scale9Enabled) {
            m_buttonNormalRenderer->setScale(1.0f);
            m_size = m_normalTextureSize;
            m_normalTextureScaleXInSize = m_normalTextureScaleYInSize = 1.0f;
        }
        return;
    }
    if (m_scale9Enabled) {
        widgetSetPreferredSize(m_buttonNormalRenderer, m_size);
        m_normalTextureScaleXInSize = m_normalTextureScaleYInSize = 1.0f;
        return;
    }
    if (widgetScaleRendererToSize(m_buttonNormalRenderer, m_size)) {
        m_normalTextureScaleXInSize = m_buttonNormalRenderer->getScaleX();
        m_normalTextureScaleYInSize = m_buttonNormalRenderer->getScaleY();
    }
}

void Button::pressedTextureScaleChangedWithSize()
{
    if (m_ignoreSize) {
        if (!m_scale9Enabled) {
            m_buttonClickedRenderer->setScale(1.0f);
            m_pressedTextureScaleXInSize = m_pressedTextureScaleYInSize = 1.0f;
        }
        return;
    }
    if (m_scale9Enabled) {
        widgetSetPreferredSize(m_buttonClickedRenderer, m_size);
        m_pressedTextureScaleXInSize = m_pressedTextureScaleYInSize = 1.0f;
        return;
    }
    if (widgetScaleRendererToSize(m_buttonClickedRenderer, m_size)) {
        m_pressedTextureScaleXInSize = m_buttonClickedRenderer->getScaleX();
        m_pressedTextureScaleYInSize = m_buttonClickedRenderer->getScaleY();
    }
}

void Button::disabledTextureScaleChangedWithSize()
{
    if (m_ignoreSize) {
        if (!m_scale9Enabled)
            m_buttonDisableRenderer->setScale(1.0f);
        return;
    }
    if (m_scale9Enabled)
        widgetSetPreferredSize(m_buttonDisableRenderer, m_size);
    else
        widgetScaleRendererToSize(m_buttonDisableRenderer, m_size);
}

void Button::updateTextureColor()
{
    updateColorToRenderer(m_buttonNormalRenderer);
    updateColorToRenderer(m_buttonClickedRenderer);
    updateColorToRenderer(m_buttonDisableRenderer);
}

void Button::updateTextureOpacity()
{
    updateOpacityToRenderer(m_buttonNormalRenderer);
    updateOpacityToRenderer(m_buttonClickedRenderer);
    updateOpacityToRenderer(m_buttonDisableRenderer);
}

void Button::updateTextureRGBA()
{
    updateRGBAToRenderer(m_buttonNormalRenderer);
    updateRGBAToRenderer(m_buttonClickedRenderer);
    updateRGBAToRenderer(m_buttonDisableRenderer);
}

void Button::updateFlippedX()
{
    m_titleRenderer->setFlipX(m_flipX);
    widgetFlipRendererX(m_buttonNormalRenderer, m_flipX);
    widgetFlipRendererX(m_buttonClickedRenderer, m_flipX);
    widgetFlipRendererX(m_buttonDisableRenderer, m_flipX);
}

void Button::updateFlippedY()
{
    m_titleRenderer->setFlipY(m_flipY);
    widgetFlipRendererY(m_buttonNormalRenderer, m_flipY);
    widgetFlipRendererY(m_buttonClickedRenderer, m_flipY);
    widgetFlipRendererY(m_buttonDisableRenderer, m_flipY);
}

void Button::setTitleText(const std::string& text) { m_titleRenderer->setString(text.c_str()); }

const char* Button::getTitleText() const { return m_titleRenderer->getString(); }

void Button::setTitleColor(const ccColor3B& color)
{
    m_titleColor = color;
    m_titleRenderer->updateDisplayedColor(color);
}

void Button::setTitleFontSize(float size) { m_titleRenderer->setFontSize(size); }

float Button::getTitleFontSize() const { return m_titleRenderer->getFontSize(); }

void Button::setTitleFontName(const char* fontName) { m_titleRenderer->setFontName(fontName); }

const char* Button::getTitleFontName() const { return m_titleRenderer->getFontName(); }

Widget* Button::createCloneInstance() { return Button::create(); }

void Button::copySpecialProperties(Widget* widget)
{
    auto* model = dynamic_cast<Button*>(widget);
    if (!model)
        return;
    m_prevIgnoreSize = model->m_prevIgnoreSize;
    setScale9Enabled(model->m_scale9Enabled);
    loadTextureNormal(model->m_normalFileName.c_str(), model->m_normalTexType);
    loadTexturePressed(model->m_clickedFileName.c_str(), model->m_pressedTexType);
    loadTextureDisabled(model->m_disabledFileName.c_str(), model->m_disabledTexType);
    setCapInsetsNormalRenderer(model->m_capInsetsNormal);
    setCapInsetsPressedRenderer(model->m_capInsetsPressed);
    setCapInsetsDisabledRenderer(model->m_capInsetsDisabled);
    setTitleText(model->getTitleText());
    setTitleFontName(model->getTitleFontName());
    setTitleFontSize(model->getTitleFontSize());
    setTitleColor(model->getTitleColor());
    setPressedActionEnabled(model->m_pressedActionEnabled);
}

} // namespace engine::ui
