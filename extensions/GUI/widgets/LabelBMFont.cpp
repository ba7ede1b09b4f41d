#include "extensions/GUI/widgets/LabelBMFont.h"

#include "engine/label_nodes/CCLabelBMFont.h"
#include "extensions/GUI/widgets/WidgetRenderer.h"

namespace engine::ui {

LabelBMFont::LabelBMFont() = default;
LabelBMFont::~LabelBMFont() = default;

LabelBMFont* LabelBMFont::create()
{
    auto* label = new LabelBMFont();
    if (label->init()) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

void LabelBMFont::initRenderer()
{
    m_labelBMFontRenderer = CCLabelBMFont::create();
    CCNodeRGBA::addChild(m_labelBMFontRenderer, -1, -1);
}

void LabelBMFont::setFntFile(const char* fileName)
{
    if (!fileName || !*fileName)
        return;
    m_fntFileName = fileName;
    if (m_labelBMFontRenderer)
        CCNodeRGBA::removeChild(m_labelBMFontRenderer, true);
    // Made straight from the font: initialising a created label a second time would drop
    // the atlas of its first initialisation without freeing it.
    auto* renderer = new CCLabelBMFont();
    if (renderer->initWithString("", fileName, -1.0f, kCCTextAlignmentLeft, CCPoint())) {
        renderer->autorelease();
    } else {
        delete renderer;
        renderer = CCLabelBMFont::create();
    }
    m_labelBMFontRenderer = renderer;
    CCNodeRGBA::addChild(m_labelBMFontRenderer, -1, -1);
    updateAnchorPoint();
    labelBMFontScaleChangedWithSize();
    m_fntFileHasInit = true;
    const std::string text = m_stringValue;
    setText(text.c_str());
}

void LabelBMFont::setText(const char* value)
{
    if (!value)
        return;
    m_stringValue = value;
    if (!m_fntFileHasInit)
        return;
    m_labelBMFontRenderer->setString(value);
    labelBMFontScaleChangedWithSize();
}

void LabelBMFont::setAnchorPoint(const CCPoint& point)
{
    Widget::setAnchorPoint(point);
    m_labelBMFontRenderer->setAnchorPoint(point);
}

const CCSize& LabelBMFont::getContentSize() const { return m_labelBMFontRenderer->getContentSize(); }

CCNode* LabelBMFont::getVirtualRenderer() { return m_labelBMFontRenderer; }

std::string LabelBMFont::getDescription() const { return "LabelBMFont"; }

void LabelBMFont::onSizeChanged()
{
    Widget::onSizeChanged();
    labelBMFontScaleChangedWithSize();
}

void LabelBMFont::labelBMFontScaleChangedWithSize()
{
    if (m_ignoreSize) {
        m_labelBMFontRenderer->setScale(1.0f);
        m_size = m_labelBMFontRenderer->getContentSize();
        return;
    }
    widgetScaleRendererToSize(m_labelBMFontRenderer, m_size);
}

void LabelBMFont::updateTextureColor() { updateColorToRenderer(m_labelBMFontRenderer); }
void LabelBMFont::updateTextureOpacity() { updateOpacityToRenderer(m_labelBMFontRenderer); }
void LabelBMFont::updateTextureRGBA() { updateRGBAToRenderer(m_labelBMFontRenderer); }

Widget* LabelBMFont::createCloneInstance() { return LabelBMFont::create(); }

void LabelBMFont::copySpecialProperties(Widget* widget)
{
    auto* model = dynamic_cast<LabelBMFont*>(widget);
    if (!model)
        return;
    setFntFile(model->m_fntFileName.c_str());
    setText(model->m_stringValue.c_str());
}

} // namespace engine::ui
