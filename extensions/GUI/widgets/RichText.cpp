#include "extensions/GUI/widgets/RichText.h"

#include "engine/CCArray.h"
#include "engine/CCRGBAProtocol.h"
#include "engine/label_nodes/CCLabelTTF.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "extensions/GUI/widgets/WidgetRenderer.h"

#include <algorithm>

namespace engine::ui {

namespace {

void richTextPaint(CCNode* renderer, const ccColor3B& color, uint8_t opacity)
{
    if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(renderer)) {
        rgba->setColor(color);
        rgba->setOpacity(opacity);
    }
}

} // namespace

// ---- elements -------------------------------------------------------------------------

bool RichElement::init(int tag, const ccColor3B& color, uint8_t opacity)
{
    m_tag = tag;
    m_color = color;
    m_opacity = opacity;
    return true;
}

RichElementText* RichElementText::create(int tag, const ccColor3B& color, uint8_t opacity, const char* text,
                                         const char* fontName, float fontSize)
{
    auto* element = new RichElementText();
    if (element->init(tag, color, opacity, text, fontName, fontSize)) {
        element->autorelease();
        return element;
    }
    delete element;
    return nullptr;
}

bool RichElementText::init(int tag, const ccColor3B& color, uint8_t opacity, const char* text, const char* fontName,
                           float fontSize)
{
    if (!RichElement::init(tag, color, opacity))
        return false;
    m_text = text ? text : "";
    m_fontName = fontName ? fontName : "";
    m_fontSize = fontSize;
    return true;
}

RichElementImage* RichElementImage::create(int tag, const ccColor3B& color, uint8_t opacity, const char* filePath)
{
    auto* element = new RichElementImage();
    if (element->init(tag, color, opacity, filePath)) {
        element->autorelease();
        return element;
    }
    delete element;
    return nullptr;
}

bool RichElementImage::init(int tag, const ccColor3B& color, uint8_t opacity, const char* filePath)
{
    if (!RichElement::init(tag, color, opacity))
        return false;
    m_filePath = filePath ? filePath : "";
    return true;
}

RichElementCustomNode::~RichElementCustomNode()
{
    if (m_customNode)
        m_customNode->release();
}

RichElementCustomNode* RichElementCustomNode::create(int tag, const ccColor3B& color, uint8_t opacity,
                                                     CCNode* customNode)
{
    auto* element = new RichElementCustomNode();
    if (element->init(tag, color, opacity, customNode)) {
        element->autorelease();
        return element;
    }
    delete element;
    return nullptr;
}

bool RichElementCustomNode::init(int tag, const ccColor3B& color, uint8_t opacity, CCNode* customNode)
{
    if (!RichElement::init(tag, color, opacity))
        return false;
    if (customNode)
        customNode->retain();
    if (m_customNode)
        m_customNode->release();
    m_customNode = customNode;
    return true;
}

// ---- RichText -------------------------------------------------------------------------

RichText::RichText() = default;

RichText::~RichText()
{
    clearLines();
    if (m_richElements)
        m_richElements->release();
}

RichText* RichText::create()
{
    auto* text = new RichText();
    if (text->init()) {
        text->autorelease();
        return text;
    }
    delete text;
    return nullptr;
}

bool RichText::init()
{
    if (!Widget::init())
        return false;
    m_richElements = new CCArray();
    return true;
}

void RichText::initRenderer()
{
    m_elementRenderersContainer = CCNode::create();
    m_elementRenderersContainer->setAnchorPoint(CCPoint(0.5f, 0.5f));
    CCNodeRGBA::addChild(m_elementRenderersContainer, 0, -1);
}

void RichText::pushBackElement(RichElement* element)
{
    if (!element)
        return;
    m_richElements->addObject(element);
    m_formatTextDirty = true;
}

void RichText::insertElement(RichElement* element, int index)
{
    if (!element || index < 0 || unsigned(index) > m_richElements->count())
        return;
    m_richElements->insertObject(element, unsigned(index));
    m_formatTextDirty = true;
}

void RichText::removeElement(int index)
{
    if (index < 0 || unsigned(index) >= m_richElements->count())
        return;
    m_richElements->removeObjectAtIndex(unsigned(index));
    m_formatTextDirty = true;
}

void RichText::removeElement(RichElement* element)
{
    m_richElements->removeObject(element);
    m_formatTextDirty = true;
}

void RichText::setVerticalSpace(float space)
{
    m_verticalSpace = space;
    m_formatTextDirty = true;
}

void RichText::setIgnoreSize(bool ignore)
{
    if (ignore == m_ignoreSize)
        return;
    m_formatTextDirty = true;
    Widget::setIgnoreSize(ignore);
}

void RichText::setAnchorPoint(const CCPoint& point)
{
    Widget::setAnchorPoint(point);
    m_elementRenderersContainer->setAnchorPoint(point);
}

const CCSize& RichText::getContentSize() const { return m_elementRenderersContainer->getContentSize(); }

std::string RichText::getDescription() const { return "RichText"; }

void RichText::visit()
{
    if (m_enabled) {
        formatText();
        Widget::visit();
    }
}

void RichText::clearLines()
{
    for (CCArray* line : m_elementRenders)
        line->release();
    m_elementRenders.clear();
}

void RichText::addNewLine()
{
    m_leftSpaceWidth = m_customSize.width;
    auto* line = new CCArray();
    m_elementRenders.push_back(line);
}

void RichText::pushToContainer(CCNode* renderer)
{
    if (m_elementRenders.empty())
        return;
    m_elementRenders.back()->addObject(renderer);
}

void RichText::formatText()
{
    if (!m_formatTextDirty)
        return;
    m_elementRenderersContainer->removeAllChildren();
    clearLines();
    addNewLine();
    for (unsigned int i = 0; i < m_richElements->count(); ++i) {
        auto* element = static_cast<RichElement*>(m_richElements->objectAtIndex(i));
        if (m_ignoreSize) {
            CCNode* renderer = nullptr;
            switch (element->m_type) {
            case RichElementTypeText: {
                auto* text = static_cast<RichElementText*>(element);
                renderer = CCLabelTTF::create(text->m_text.c_str(), text->m_fontName.c_str(), text->m_fontSize);
                break;
            }
            case RichElementTypeImage:
                renderer = CCSprite::create(static_cast<RichElementImage*>(element)->m_filePath.c_str());
                break;
            case RichElementTypeCustom:
                renderer = static_cast<RichElementCustomNode*>(element)->m_customNode;
                break;
            default:
                break;
            }
            if (renderer) {
                richTextPaint(renderer, element->m_color, element->m_opacity);
                pushToContainer(renderer);
            }
            continue;
        }
        switch (element->m_type) {
        case RichElementTypeText: {
            auto* text = static_cast<RichElementText*>(element);
            handleTextRenderer(text->m_text.c_str(), text->m_fontName.c_str(), text->m_fontSize, text->m_color,
                               text->m_opacity);
            break;
        }
        case RichElementTypeImage:
            handleImageRenderer(static_cast<RichElementImage*>(element)->m_filePath.c_str(), element->m_color,
                                element->m_opacity);
            break;
        case RichElementTypeCustom:
            if (CCNode* node = static_cast<RichElementCustomNode*>(element)->m_customNode)
                handleCustomRenderer(node);
            break;
        default:
            break;
        }
    }
    formarRenderers();
    m_formatTextDirty = false;
}

void RichText::handleTextRenderer(const char* text, const char* fontName, float fontSize, const ccColor3B& color,
                                  uint8_t opacity)
{
    std::string rest = text;
    for (;;) {
        CCLabelTTF* label = CCLabelTTF::create(rest.c_str(), fontName, fontSize);
        if (!label)
            return;
        const float textWidth = label->getContentSize().width;
        m_leftSpaceWidth -= textWidth;
        if (m_leftSpaceWidth >= 0.0f || textWidth <= 0.0f) {
            richTextPaint(label, color, opacity);
            pushToContainer(label);
            return;
        }
        const float overflow = -m_leftSpaceWidth;
        const int chars = widgetUtf8CharCount(rest);
        int leftLength = int((1.0f - overflow / textWidth) * float(chars));
        leftLength = std::max(0, std::min(leftLength, chars));
        // A fresh line takes at least one character, so every pass shortens the text.
        if (leftLength == 0 && !m_elementRenders.empty() && m_elementRenders.back()->count() == 0)
            leftLength = 1;
        const size_t cut = widgetUtf8PrefixBytes(rest, leftLength);
        if (leftLength > 0) {
            CCLabelTTF* part = CCLabelTTF::create(rest.substr(0, cut).c_str(), fontName, fontSize);
            richTextPaint(part, color, opacity);
            pushToContainer(part);
        }
        addNewLine();
        rest = rest.substr(cut);
        if (rest.empty())
            return;
    }
}

void RichText::handleImageRenderer(const char* filePath, const ccColor3B&, uint8_t)
{
    // An image that cannot be loaded places nothing.
    if (CCSprite* sprite = CCSprite::create(filePath))
        handleCustomRenderer(sprite);
}

void RichText::handleCustomRenderer(CCNode* renderer)
{
    const float width = renderer->getContentSize().width;
    m_leftSpaceWidth -= width;
    if (m_leftSpaceWidth < 0.0f) {
        addNewLine();
        pushToContainer(renderer);
        m_leftSpaceWidth -= width;
    } else {
        pushToContainer(renderer);
    }
}

void RichText::formarRenderers()
{
    if (m_ignoreSize) {
        float width = 0.0f;
        float height = 0.0f;
        CCArray* line = m_elementRenders.empty() ? nullptr : m_elementRenders.front();
        for (unsigned int i = 0; line && i < line->count(); ++i) {
            auto* renderer = static_cast<CCNode*>(line->objectAtIndex(i));
            renderer->setAnchorPoint(CCPoint(0.0f, 0.0f));
            renderer->setPosition(CCPoint(width, 0.0f));
            m_elementRenderersContainer->addChild(renderer, 1, int(i));
            width += renderer->getContentSize().width;
            height = std::max(height, renderer->getContentSize().height);
        }
        m_elementRenderersContainer->setContentSize(CCSize(width, height));
    } else {
        float nextY = m_customSize.height;
        for (size_t l = 0; l < m_elementRenders.size(); ++l) {
            CCArray* line = m_elementRenders[l];
            float lineHeight = 0.0f;
            for (unsigned int i = 0; i < line->count(); ++i)
                lineHeight = std::max(lineHeight, static_cast<CCNode*>(line->objectAtIndex(i))->getContentSize().height);
            nextY -= lineHeight + m_verticalSpace;
            float x = 0.0f;
            for (unsigned int i = 0; i < line->count(); ++i) {
                auto* renderer = static_cast<CCNode*>(line->objectAtIndex(i));
                renderer->setAnchorPoint(CCPoint(0.0f, 0.0f));
                renderer->setPosition(CCPoint(x, nextY));
                m_elementRenderersContainer->addChild(renderer, 1, int(l * 10 + i));
                x += renderer->getContentSize().width;
            }
        }
        m_elementRenderersContainer->setContentSize(m_size);
    }
    clearLines();
    m_size = m_ignoreSize ? CCSize(m_elementRenderersContainer->getContentSize()) : m_customSize;
    updateAnchorPoint();
}

} // namespace engine::ui
