#include "extensions/GUI/widgets/LoadingBar.h"

#include "engine/sprite_nodes/CCSprite.h"
#include "extensions/GUI/widgets/WidgetRenderer.h"

namespace engine::ui {

LoadingBar::LoadingBar() = default;
LoadingBar::~LoadingBar() = default;

LoadingBar* LoadingBar::create()
{
    auto* bar = new LoadingBar();
    if (bar->init()) {
        bar->autorelease();
        return bar;
    }
    delete bar;
    return nullptr;
}

void LoadingBar::initRenderer()
{
    m_barRenderer = widgetCreateRenderer(false);
    CCNodeRGBA::addChild(m_barRenderer, -1, -1);
    m_barRenderer->setAnchorPoint(CCPoint(0.0f, 0.5f));
}

void LoadingBar::loadTexture(const char* fileName, int texType)
{
    if (!widgetLoadNamedTexture(m_barRenderer, fileName, texType, m_capInsets, m_textureFile, m_renderBarTexType))
        return;
    updateRGBAToRenderer(m_barRenderer);
    m_barRendererTextureSize = m_barRenderer->getContentSize();
    auto* sprite = m_scale9Enabled ? nullptr : dynamic_cast<CCSprite*>(m_barRenderer);
    if (m_barType == LoadingBarTypeRight) {
        m_barRenderer->setAnchorPoint(CCPoint(1.0f, 0.5f));
        if (sprite)
            sprite->setFlipX(true);
    } else if (m_barType == LoadingBarTypeLeft) {
        m_barRenderer->setAnchorPoint(CCPoint(0.0f, 0.5f));
        if (sprite)
            sprite->setFlipX(false);
    }
    barRendererScaleChangedWithSize();
}

void LoadingBar::setDirection(int direction)
{
    if (direction == m_barType)
        return;
    m_barType = direction;
    auto* sprite = m_scale9Enabled ? nullptr : dynamic_cast<CCSprite*>(m_barRenderer);
    if (direction == LoadingBarTypeLeft) {
        m_barRenderer->setAnchorPoint(CCPoint(0.0f, 0.5f));
        m_barRenderer->setPosition(CCPoint(-m_totalLength / 2.0f, 0.0f));
        if (sprite)
            sprite->setFlipX(false);
    } else if (direction == LoadingBarTypeRight) {
        m_barRenderer->setAnchorPoint(CCPoint(1.0f, 0.5f));
        m_barRenderer->setPosition(CCPoint(m_totalLength / 2.0f, 0.0f));
        if (sprite)
            sprite->setFlipX(true);
    }
}

void LoadingBar::setPercent(int percent)
{
    if (percent < 0 || percent > 100 || m_totalLength <= 0.0f)
        return;
    m_percent = percent;
    const float res = float(percent) / 100.0f;
    if (m_scale9Enabled) {
        widgetSetPreferredSize(m_barRenderer, CCSize(m_totalLength * res, m_size.height));
    } else if (auto* sprite = dynamic_cast<CCSprite*>(m_barRenderer)) {
        CCRect rect = sprite->getTextureRect();
        rect.size.width = m_barRendererTextureSize.width * res;
        sprite->setTextureRect(rect, sprite->isTextureRectRotated(), rect.size);
    }
}

void LoadingBar::setScale9Enabled(bool enabled)
{
    if (enabled == m_scale9Enabled)
        return;
    m_scale9Enabled = enabled;
    CCNodeRGBA::removeChild(m_barRenderer, true);
    m_barRenderer = widgetCreateRenderer(enabled);
    const std::string file = m_textureFile;
    loadTexture(file.c_str(), m_renderBarTexType);
    CCNodeRGBA::addChild(m_barRenderer, -1, -1);
    widgetSwitchScale9IgnoreSize(this, enabled, m_prevIgnoreSize);
    setCapInsets(m_capInsets);
    setPercent(m_percent);
}

void LoadingBar::setCapInsets(const CCRect& capInsets)
{
    m_capInsets = capInsets;
    if (m_scale9Enabled)
        widgetApplyCapInsets(m_barRenderer, capInsets);
}

void LoadingBar::setIgnoreSize(bool ignore)
{
    if (m_scale9Enabled && ignore)
        return;
    Widget::setIgnoreSize(ignore);
    m_prevIgnoreSize = ignore;
}

const CCSize& LoadingBar::getContentSize() const { return m_barRendererTextureSize; }

CCNode* LoadingBar::getVirtualRenderer() { return m_barRenderer; }

std::string LoadingBar::getDescription() const { return "LoadingBar"; }

void LoadingBar::onSizeChanged()
{
    Widget::onSizeChanged();
    barRendererScaleChangedWithSize();
}

void LoadingBar::barRendererScaleChangedWithSize()
{
    if (m_ignoreSize) {
        if (!m_scale9Enabled) {
            m_totalLength = m_barRendererTextureSize.width;
            m_barRenderer->setScale(1.0f);
            m_size = m_barRendererTextureSize;
        }
    } else {
        m_totalLength = m_size.width;
        if (m_scale9Enabled) {
            widgetSetPreferredSize(m_barRenderer, CCSize(m_totalLength * float(m_percent) / 100.0f, m_size.height));
        } else {
            // Against the loaded image, not the content: a cut bar's content is narrower.
            const CCSize texture = m_barRendererTextureSize;
            if (texture.width <= 0.0f || texture.height <= 0.0f) {
                m_barRenderer->setScale(1.0f);
                return;
            }
            m_barRenderer->setScaleX(m_size.width / texture.width);
            m_barRenderer->setScaleY(m_size.height / texture.height);
        }
    }
    loadingBarPlace();
}

void LoadingBar::loadingBarPlace()
{
    if (m_barType == LoadingBarTypeRight)
        m_barRenderer->setPosition(CCPoint(m_totalLength / 2.0f, 0.0f));
    else if (m_barType == LoadingBarTypeLeft)
        m_barRenderer->setPosition(CCPoint(-m_totalLength / 2.0f, 0.0f));
}

void LoadingBar::updateTextureColor() { updateColorToRenderer(m_barRenderer); }
void LoadingBar::updateTextureOpacity() { updateOpacityToRenderer(m_barRenderer); }
void LoadingBar::updateTextureRGBA() { updateRGBAToRenderer(m_barRenderer); }

Widget* LoadingBar::createCloneInstance() { return LoadingBar::create(); }

void LoadingBar::copySpecialProperties(Widget* widget)
{
    auto* model = dynamic_cast<LoadingBar*>(widget);
    if (!model)
        return;
    m_prevIgnoreSize = model->m_prevIgnoreSize;
    setScale9Enabled(model->m_scale9Enabled);
    loadTexture(model->m_textureFile.c_str(), model->m_renderBarTexType);
    setCapInsets(model->m_capInsets);
    setPercent(model->m_percent);
    setDirection(model->m_barType);
}

} // namespace engine::ui
