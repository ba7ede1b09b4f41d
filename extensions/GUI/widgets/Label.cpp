#include "extensions/GUI/widgets/Label.h"

#include "engine/label_nodes/CCLabelTTF.h"
#include "extensions/GUI/widgets/WidgetRenderer.h"

#include <cstring>

namespace engine::ui {

Label::Label() = default;
Label::~Label() = default;

Label* Label::create()
{
    auto* label = new Label();
    if (label->init()) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

void Label::initRenderer()
{
    m_labelRenderer = CCLabelTTF::create();
    CCNodeRGBA::addChild(m_labelRenderer, -1, -1);
}

void Label::setText(const std::string& text)
{
    m_labelRenderer->setString(text.c_str());
    labelScaleChangedWithSize();
}

const char* Label::getStringValue() const { return m_labelRenderer->getString(); }

int Label::getStringLength() const { return int(std::strlen(m_labelRenderer->getString())); }

void Label::setFontSize(int size)
{
    m_fontSize = size;
    m_labelRenderer->setFontSize(float(size));
    labelScaleChangedWithSize();
}

void Label::setFontName(const std::string& name)
{
    m_fontName = name;
    m_labelRenderer->setFontName(name.c_str());
    labelScaleChangedWithSize();
}

void Label::setTouchScaleChangeEnabled(bool enabled)
{
    m_touchScaleChangeEnabled = enabled;
}

void Label::setTextAreaSize(const CCSize& size)
{
    m_labelRenderer->setDimensions(size);
    labelScaleChangedWithSize();
}

void Label::setTextHorizontalAlignment(int alignment)
{
    m_labelRenderer->setHorizontalAlignment(CCTextAlignment(alignment));
    labelScaleChangedWithSize();
}

int Label::getTextHorizontalAlignment() const { return int(m_labelRenderer->getHorizontalAlignment()); }

void Label::setTextVerticalAlignment(int alignment)
{
    m_labelRenderer->setVerticalAlignment(CCVerticalTextAlignment(alignment));
    labelScaleChangedWithSize();
}

int Label::getTextVerticalAlignment() const { return int(m_labelRenderer->getVerticalAlignment()); }

void Label::onPressStateNormal()
{
    if (!m_touchScaleChangeEnabled)
        return;
    m_labelRenderer->setScaleX(m_normalScaleValueX);
    m_labelRenderer->setScaleY(m_normalScaleValueY);
}

void Label::onPressStatePressed()
{
    if (!m_touchScaleChangeEnabled)
        return;
    m_labelRenderer->setScaleX(m_normalScaleValueX + m_onSelectedScaleOffset);
    m_labelRenderer->setScaleY(m_normalScaleValueY + m_onSelectedScaleOffset);
}

void Label::onPressStateDisabled() {}

void Label::setAnchorPoint(const CCPoint& point)
{
    Widget::setAnchorPoint(point);
    m_labelRenderer->setAnchorPoint(point);
}

const CCSize& Label::getContentSize() const { return m_labelRenderer->getContentSize(); }

CCNode* Label::getVirtualRenderer() { return m_labelRenderer; }

std::string Label::getDescription() const { return "Label"; }

void Label::onSizeChanged()
{
    Widget::onSizeChanged();
    labelScaleChangedWithSize();
}

void Label::labelScaleChangedWithSize()
{
    if (m_ignoreSize) {
        m_labelRenderer->setScale(1.0f);
        m_size = m_labelRenderer->getContentSize();
        m_normalScaleValueX = m_normalScaleValueY = 1.0f;
        return;
    }
    if (widgetScaleRendererToSize(m_labelRenderer, m_size)) {
        m_normalScaleValueX = m_labelRenderer->getScaleX();
        m_normalScaleValueY = m_labelRenderer->getScaleY();
    }
}

void Label::updateTextureColor() { updateColorToRenderer(m_labelRenderer); }
void Label::updateTextureOpacity() { updateOpacityToRenderer(m_labelRenderer); }
void Label::updateTextureRGBA() { updateRGBAToRenderer(m_labelRenderer); }
void Label::updateFlippedX() { m_labelRenderer->setFlipX(m_flipX); }
void Label::updateFlippedY() { m_labelRenderer->setFlipY(m_flipY); }

Widget* Label::createCloneInstance() { return Label::create(); }

void Label::copySpecialProperties(Widget* widget)
{
    auto* model = dynamic_cast<Label*>(widget);
    if (!model)
        return;
    setFontName(model->m_fontName);
    setFontSize(int(model->m_labelRenderer->getFontSize()));
    setText(model->getStringValue());
    setTouchScaleChangeEnabled(model->m_touchScaleChangeEnabled);
    setTextHorizontalAlignment(model->getTextHorizontalAlignment());
    setTextVerticalAlignment(model->getTextVerticalAlignment());
    setTextAreaSize(model->m_labelRenderer->getDimensions());
}

} // namespace engine::ui
