#include "Classes/ui/StringLabelList.h"

#include "Classes/data/text/LocalizationManager.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/SpriteFunctions.h"
#include "Classes/ui/StringLabel.h"
#include "Classes/util/debug/UserDebugInfo.h"
#include "Classes/util/platform/PlatformHelpers.h"

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/actions/CCAction.h"
#include "engine/actions/CCActionManager.h"
#include "engine/draw_nodes/CCDrawingPrimitives.h"
#include "engine/platform/TextRenderer.h"
#include "engine/sprite_nodes/CCSprite.h"

#include <algorithm>
#include <map>

ScopedLabelFont::ScopedLabelFont(const std::string& fontName) : m_previous(StringLabel::setCurrentFontName(fontName))
{
}

ScopedLabelFont::~ScopedLabelFont() { StringLabel::setCurrentFontName(m_previous); }

namespace {
bool stringLabelListProxyRuns(engine::CCNode* proxy)
{
    return proxy->getActionManager()->numberOfRunningActionsInTarget(proxy) > 0;
}
} // namespace

StringLabelList::StringLabelList()
{
    init();
    autorelease();
}

StringLabelList::~StringLabelList() { removeAllLines(); }

void StringLabelList::removeAllLines()
{
    if (m_actionProxy) {
        m_actionProxy->stopAllActions();
        m_actionProxy = nullptr;
    }
    m_background = nullptr;
    m_shadows.clear();
    removeAllChildrenWithCleanup(true);
}

std::vector<StringLabel*> StringLabelList::getLines() const
{
    std::vector<StringLabel*> lines;
    engine::CCArray* children = getChildren();
    if (!children) return lines;
    for (unsigned int i = 0; i < children->count(); ++i) {
        engine::CCObject* child = children->objectAtIndex(i);
        if (child != m_actionProxy && child != m_background) lines.push_back(static_cast<StringLabel*>(child));
    }
    return lines;
}

std::string StringLabelList::getJoinedText() const
{
    std::string joined;
    for (StringLabel* line : getLines())
        if (std::find(m_shadows.begin(), m_shadows.end(), line) == m_shadows.end()) joined += line->getString();
    return joined;
}

float StringLabelList::getMaxLineWidth(const StringLabelList* list)
{
    if (!list) return 0.f;
    std::map<float, float> lineWidths;
    for (StringLabel* piece : list->getLines())
        if (std::find(list->m_shadows.begin(), list->m_shadows.end(), piece) == list->m_shadows.end())
            lineWidths[piece->getLineY()] += piece->getContentSize().width;
    float widest = 0.f;
    for (const auto& line : lineWidths) widest = std::max(widest, line.second);
    return widest;
}

void StringLabelList::fillLayout(LabelLayout& layout, const std::string& text) const
{
    layout.text = text;
    layout.color = m_color;
    layout.alignment = m_alignment;
    layout.fontSize = m_fontSize;
    layout.width = m_width;
    layout.height = m_height;
    layout.lineSpacing = m_lineSpacing;
    layout.wrap = m_wrap;
    layout.fontName = StringLabel::getCurrentFontName();
}

void StringLabelList::adoptLines(const std::vector<StringLabel*>& runs, const LabelLayout& layout)
{
    for (StringLabel* run : runs) {
        run->setScale(getScale());
        addLine(run);
    }
    setContentSize(engine::CCSize(layout.widestLine, layout.totalHeight));
    moveTo(m_x, m_y);
    draw();
}

void StringLabelList::setString(const std::string& text)
{
    setStringWithBuilder(text, [](LabelLayout& layout, float) { return buildLabelLines(layout); }, 0.f);
}

void StringLabelList::setStringWithBuilder(const std::string& text, const LabelLineBuilder& builder, float maxHeight)
{
    removeAllLines();
    m_text = text;
    LabelLayout layout;
    fillLayout(layout, text);
    ScopedLabelFont font(layout.fontName);
    adoptLines(builder(layout, maxHeight), layout);
}

void StringLabelList::addLine(StringLabel* line)
{
    if (!line || std::string(line->getString()) == " ") return;
    if (m_shadow) {
        StringLabel* twin = StringLabel::create(line->getString(), engine::ccColor3B{0, 0, 0}, 1,
                                                StringLabel::getCurrentFontName(), line->getLabelFontSize(), 0, 0,
                                                0, 0);
        twin->setAnchorPoint(line->getAnchorPoint());
        twin->setAlignment(line->getAlignment());
        twin->setLinePosition(line->getLineX() + 1, line->getLineY() + 1);
        twin->setPositionByAlignment(twin->getLineX(), twin->getLineY());
        twin->setScale(line->getScale());
        addChild(twin);
        m_shadows.push_back(twin);
    }
    addChild(line);
}

void StringLabelList::moveTo(float x, float y)
{
    m_x = x;
    m_y = y;
    for (StringLabel* line : getLines()) line->setPosition(line->getLineX() + x, line->getLineY() + y);
}

void StringLabelList::setListOpacity(int opacity)
{
    m_opacity = opacity;
    for (StringLabel* line : getLines()) line->setOpacity(static_cast<uint8_t>(opacity & 0xFF));
}

void StringLabelList::setZOrder(int zOrder)
{
    engine::CCNode::setZOrder(zOrder);
    for (StringLabel* line : getLines()) line->setZOrder(zOrder);
}

void StringLabelList::setVisible(bool visible)
{
    engine::CCNode::setVisible(visible);
    for (StringLabel* line : getLines()) line->setVisible(visible);
}

void StringLabelList::runListAction(engine::CCAction* action)
{
    if (m_actionProxy) {
        m_actionProxy->stopAllActions();
        m_actionProxy->removeFromParentAndCleanup(true);
        m_actionProxy = nullptr;
    }
    engine::CCSprite* proxy = engine::CCSprite::create();
    proxy->setVisible(false);
    proxy->setOpacity(static_cast<uint8_t>(m_opacity & 0xFF));
    // The proxy's position is the list's design position, so move actions take design points.
    proxy->engine::CCNode::setPosition(engine::CCPoint(m_x, m_y));
    proxy->setScale(getScale());
    m_actionProxy = proxy;
    addChild(proxy);
    if (action) proxy->runAction(action);
}

bool StringLabelList::hasRunningProxy() const
{
    return m_actionProxy && m_actionProxy->getParent() == this && stringLabelListProxyRuns(m_actionProxy);
}

void StringLabelList::draw()
{
    if (m_actionProxy) {
        const engine::CCPoint at = m_actionProxy->getPosition();
        moveTo(at.x, at.y);
        setListOpacity(m_actionProxy->getOpacity());
        setScale(m_actionProxy->getScale());
        if (!stringLabelListProxyRuns(m_actionProxy)) {
            engine::CCSprite* proxy = m_actionProxy;
            m_actionProxy = nullptr;
            proxy->removeFromParentAndCleanup(true);
        }
    }
    if (UserDebugInfo::shared()->getShowLabelBounds()) {
        // The text box, cyan for wrapped text and orange for unwrapped.
        if (m_wrap) engine::ccDrawColor4F(0.1f, 0.9f, 1.0f, 1.0f);
        else engine::ccDrawColor4F(1.0f, 0.3f, 0.1f, 1.0f);
        engine::CCDirector* director = engine::CCDirector::sharedDirector();
        engine::ccDrawRect(director->convertToGL(engine::CCPoint(m_x, m_y)),
                           director->convertToGL(engine::CCPoint(m_x + m_width, m_y + m_height)));
    }
    for (StringLabel* line : getLines()) line->setScale(getScale());
}

void moveLinesIntoNode(engine::CCNode* node, StringLabelList* list)
{
    if (!node || !list) return;
    for (StringLabel* line : list->getLines()) {
        line->retain();
        line->removeFromParentAndCleanup(false);
        line->setPositionByAlignment(0, line->getY());
        node->addChild(line);
        line->release();
    }
}

namespace {
// The width a label of the sample would have, from the engine's text layout alone: the label
// sizes itself by the same layout, so nothing needs to be rasterised to measure it.
float stringLabelListMeasure(const std::string& sample, const std::string& font, int fontSize)
{
    if (sample.empty()) return 0.f;
    const float scale = engine::CCDirector::sharedDirector()->getContentScaleFactor();
    // The engine's labels name their font by the file's base name.
    const size_t slash = font.find_last_of('/');
    std::string name = slash == std::string::npos ? font : font.substr(slash + 1);
    if (name.find_last_of('.') != std::string::npos && name.find_last_of('.') > 0) name.erase(name.find_last_of('.'));
    engine::platform::TextLayout layout;
    if (!engine::platform::layoutText(sample.c_str(), name, static_cast<int>(std::max(1, fontSize) * scale), 0, 0,
                                      layout))
        return 0.f;
    return static_cast<float>(layout.width) / (scale > 0 ? scale : 1.f);
}
} // namespace

std::vector<StringLabel*> buildLabelLines(LabelLayout& layout)
{
    expandTextParams(layout.text);
    if (layout.wrap && !layout.text.empty()) {
        const std::string font = layout.fontName.empty() ? StringLabel::getCurrentFontName() : layout.fontName;
        const int size = layout.fontSize;
        layout.text = breakTaggedText(layout.text, layout.width, layout.fontSize,
                                      LocalizationManager::shared()->getLanguage(),
                                      [&](const std::string& sample) { return stringLabelListMeasure(sample, font, size); });
    }
    return layout.layout();
}

std::vector<StringLabel*> buildFittingLabelLines(LabelLayout& layout, float maxHeight)
{
    const float limit = maxHeight > 0 ? maxHeight : layout.height;
    const std::string original = layout.text;
    std::vector<StringLabel*> runs = buildLabelLines(layout);
    while (layout.totalHeight > limit && layout.fontSize > 1) {
        --layout.fontSize;
        layout.text = original;
        runs = buildLabelLines(layout);
    }
    return runs;
}

namespace {
StringLabelList* stringLabelListMake(const engine::ccColor3B& color, int alignment, int fontStyle, float lineSpacing,
                                     bool shadow, bool wrap, float x, float y, float width, float height)
{
    StringLabelList* list = new StringLabelList();
    list->setX(x);
    list->setY(y);
    list->setWidth(width);
    list->setHeight(height);
    list->setColor(color);
    list->setAlignment(alignment);
    list->setFontSize(fontStyle < 5 ? 1 : fontStyle - 4);
    const int trim = getSystemVersion() >= 7.0f ? 4 : 5;
    list->setLineSpacing(static_cast<float>(std::max(0, static_cast<int>(lineSpacing - trim))));
    list->setShadow(shadow);
    const int language = LocalizationManager::shared()->getLanguage();
    list->setWrap(wrap && language != 6 && language != 7);
    return list;
}
} // namespace

StringLabelList* createStringLabelList(int layerIndex, const std::string& text, const engine::ccColor3B& color,
                                       int alignment, int fontStyle, float lineSpacing, bool shadow, bool wrap,
                                       float x, float y, float width, float height)
{
    StringLabelList* list =
        stringLabelListMake(color, alignment, fontStyle, lineSpacing, shadow, wrap, x, y, width, height);
    if (!text.empty()) list->setString(text);
    GameLayer::shared()->addChildToLayer(layerIndex, 0, list);
    return list;
}

StringLabelList* createStringLabelListWithBuilder(const LabelLineBuilder& builder, int layerIndex,
                                                  const std::string& text, const engine::ccColor3B& color,
                                                  int alignment, int fontStyle, float lineSpacing, float maxHeight,
                                                  float x, float y, float width, float height, bool wrap)
{
    StringLabelList* list =
        stringLabelListMake(color, alignment, fontStyle, lineSpacing, true, wrap, x, y, width, height);
    list->setStringWithBuilder(text, builder, maxHeight);
    GameLayer::shared()->addChildToLayer(layerIndex, 0, list);
    list->draw();
    return list;
}

StringLabelList* StringLabelList::create(int layerIndex, const std::string& fontName, const std::string& text,
                                         const engine::ccColor3B& color, int alignment, int fontStyle, int zOrder,
                                         float lineSpacing, float x, float y, float width, float height, bool wrap)
{
    ScopedLabelFont font(fontName);
    StringLabelList* list = createStringLabelListWithBuilder(buildFittingLabelLines, layerIndex, text, color,
                                                             alignment, fontStyle, lineSpacing, height, x, y, width,
                                                             height, wrap);
    list->setLabelZOrder(zOrder);
    return list;
}

engine::CCSprite* StringLabelList::setFillBackground(engine::CCAction* action)
{
    if (m_background) {
        m_background->stopAllActions();
        if (m_background->getParent() == this)
            m_background->removeFromParentAndCleanup(true);
        m_background = nullptr;
    }
    engine::CCTexture2D* texture = loadUiTexture("fill.png");
    GameSprite* background = texture ? GameSprite::createWithTexture(texture) : nullptr;
    if (!background)
        return nullptr;
    background->setVisible(false);
    background->setOpacity(static_cast<uint8_t>(m_backgroundOpacity & 0xFF));
    addChild(background, -1);
    background->setPosition(m_x, m_y);
    m_background = background;
    if (action)
        background->runAction(action);
    return background;
}
