#include "extensions/GUI/widgets/LabelAtlas.h"

#include "extensions/GUI/widgets/WidgetRenderer.h"

namespace engine::ui {

UICCLabelAtlas* UICCLabelAtlas::create()
{
    auto* label = new UICCLabelAtlas();
    label->autorelease();
    return label;
}

void UICCLabelAtlas::setProperty(const std::string& string, const std::string& charMapFile, unsigned int itemWidth,
                                 unsigned int itemHeight, unsigned int startCharMap)
{
    initWithString(string.c_str(), charMapFile.c_str(), itemWidth, itemHeight, startCharMap);
}

void UICCLabelAtlas::draw()
{
    if (!m_pTextureAtlas)
        return;
    CCLabelAtlas::draw();
}

void UICCLabelAtlas::updateDisplayedOpacity(uint8_t opacity) { setOpacity(opacity); }

LabelAtlas::LabelAtlas() = default;
LabelAtlas::~LabelAtlas() = default;

LabelAtlas* LabelAtlas::create()
{
    auto* label = new LabelAtlas();
    if (label->init()) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

void LabelAtlas::initRenderer()
{
    m_labelAtlasRenderer = UICCLabelAtlas::create();
    CCNodeRGBA::addChild(m_labelAtlasRenderer, -1, -1);
}

void LabelAtlas::setProperty(const std::string& stringValue, const std::string& charMapFile, int itemWidth,
                             int itemHeight, const std::string& startCharMap)
{
    m_stringValue = stringValue;
    m_charMapFileName = charMapFile;
    m_itemWidth = itemWidth;
    m_itemHeight = itemHeight;
    m_startCharMap = startCharMap;
    const unsigned int first = startCharMap.empty() ? 0u : static_cast<unsigned char>(startCharMap[0]);
    m_labelAtlasRenderer->setProperty(stringValue, charMapFile, unsigned(itemWidth), unsigned(itemHeight), first);
    updateAnchorPoint();
    labelAtlasScaleChangedWithSize();
}

void LabelAtlas::setStringValue(const std::string& value)
{
    m_stringValue = value;
    m_labelAtlasRenderer->setString(value.c_str());
    labelAtlasScaleChangedWithSize();
}

const char* LabelAtlas::getStringValue() const { return m_labelAtlasRenderer->getString(); }

void LabelAtlas::setAnchorPoint(const CCPoint& point)
{
    Widget::setAnchorPoint(point);
    m_labelAtlasRenderer->setAnchorPoint(point);
}

const CCSize& LabelAtlas::getContentSize() const { return m_labelAtlasRenderer->getContentSize(); }

CCNode* LabelAtlas::getVirtualRenderer() { return m_labelAtlasRenderer; }

std::string LabelAtlas::getDescription() const { return "LabelAtlas"; }

void LabelAtlas::onSizeChanged()
{
    Widget::onSizeChanged();
    labelAtlasScaleChangedWithSize();
}

void LabelAtlas::labelAtlasScaleChangedWithSize()
{
    if (m_ignoreSize) {
        m_labelAtlasRenderer->setScale(1.0f);
        m_size = m_labelAtlasRenderer->getContentSize();
        return;
    }
    widgetScaleRendererToSize(m_labelAtlasRenderer, m_size);
}

void LabelAtlas::updateTextureColor() { updateColorToRenderer(m_labelAtlasRenderer); }
void LabelAtlas::updateTextureOpacity() { updateOpacityToRenderer(m_labelAtlasRenderer); }
void LabelAtlas::updateTextureRGBA() { updateRGBAToRenderer(m_labelAtlasRenderer); }

Widget* LabelAtlas::createCloneInstance() { return LabelAtlas::create(); }

void LabelAtlas::copySpecialProperties(Widget* widget)
{
    auto* model = dynamic_cast<LabelAtlas*>(widget);
    if (!model)
        return;
    setProperty(model->m_stringValue, model->m_charMapFileName, model->m_itemWidth, model->m_itemHeight,
                model->m_startCharMap);
}

} // namespace engine::ui
