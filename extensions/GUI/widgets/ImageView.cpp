#include "extensions/GUI/widgets/ImageView.h"

#include "engine/sprite_nodes/CCSprite.h"
#include "extensions/GUI/widgets/WidgetRenderer.h"

namespace engine::ui {

ImageView::ImageView() = default;
ImageView::~ImageView() = default;

ImageView* ImageView::create()
{
    auto* view = new ImageView();
    if (view->init()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

void ImageView::initRenderer()
{
    m_imageRenderer = widgetCreateRenderer(false);
    CCNodeRGBA::addChild(m_imageRenderer, -1, -1);
}

void ImageView::loadTexture(const char* fileName, int texType)
{
    if (!widgetLoadNamedTexture(m_imageRenderer, fileName, texType, m_capInsets, m_textureFile, m_imageTexType))
        return;
    m_imageTextureSize = m_imageRenderer->getContentSize();
    imageTextureScaleChangedWithSize();
    updateAnchorPoint();
    updateFlippedX();
    updateFlippedY();
    updateRGBAToRenderer(m_imageRenderer);
}

void ImageView::setTextureRect(const CCRect& rect)
{
    if (auto* sprite = dynamic_cast<CCSprite*>(m_imageRenderer))
        sprite->setTextureRect(rect);
}

void ImageView::setScale9Enabled(bool enabled)
{
    if (enabled == m_scale9Enabled)
        return;
    m_scale9Enabled = enabled;
    CCNodeRGBA::removeChild(m_imageRenderer, true);
    m_imageRenderer = widgetCreateRenderer(enabled);
    const std::string file = m_textureFile;
    loadTexture(file.c_str(), m_imageTexType);
    CCNodeRGBA::addChild(m_imageRenderer, -1, -1);
    widgetSwitchScale9IgnoreSize(this, enabled, m_prevIgnoreSize);
    setCapInsets(m_capInsets);
}

void ImageView::setCapInsets(const CCRect& capInsets)
{
    m_capInsets = capInsets;
    if (m_scale9Enabled)
        widgetApplyCapInsets(m_imageRenderer, capInsets);
}

void ImageView::setIgnoreSize(bool ignore)
{
    if (m_scale9Enabled && ignore)
        return;
    Widget::setIgnoreSize(ignore);
    m_prevIgnoreSize = ignore;
}

void ImageView::setAnchorPoint(const CCPoint& point)
{
    Widget::setAnchorPoint(point);
    m_imageRenderer->setAnchorPoint(point);
}

const CCSize& ImageView::getContentSize() const { return m_imageTextureSize; }

CCNode* ImageView::getVirtualRenderer() { return m_imageRenderer; }

std::string ImageView::getDescription() const { return "ImageView"; }

void ImageView::onSizeChanged()
{
    Widget::onSizeChanged();
    imageTextureScaleChangedWithSize();
}

void ImageView::imageTextureScaleChangedWithSize()
{
    if (m_ignoreSize) {
        if (!m_scale9Enabled) {
            m_imageRenderer->setScale(1.0f);
            m_size = m_imageTextureSize;
        }
        return;
    }
    if (m_scale9Enabled)
        widgetSetPreferredSize(m_imageRenderer, m_size);
    else
        widgetScaleRendererToSize(m_imageRenderer, m_size);
}

void ImageView::updateTextureColor() { updateColorToRenderer(m_imageRenderer); }
void ImageView::updateTextureOpacity() { updateOpacityToRenderer(m_imageRenderer); }
void ImageView::updateTextureRGBA() { updateRGBAToRenderer(m_imageRenderer); }
void ImageView::updateFlippedX() { widgetFlipRendererX(m_imageRenderer, m_flipX); }
void ImageView::updateFlippedY() { widgetFlipRendererY(m_imageRenderer, m_flipY); }

Widget* ImageView::createCloneInstance() { return ImageView::create(); }

void ImageView::copySpecialProperties(Widget* widget)
{
    auto* model = dynamic_cast<ImageView*>(widget);
    if (!model)
        return;
    m_prevIgnoreSize = model->m_prevIgnoreSize;
    setScale9Enabled(model->m_scale9Enabled);
    loadTexture(model->m_textureFile.c_str(), model->m_imageTexType);
    setCapInsets(model->m_capInsets);
}

} // namespace engine::ui
