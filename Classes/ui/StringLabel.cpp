#include "Classes/ui/StringLabel.h"

#include "Classes/data/text/LocalizationManager.h"
#include "Classes/ui/LayerNodeBuilders.h"

#include "engine/CCDirector.h"

#include <utility>

namespace {
std::string& stringLabelCurrentFont()
{
    static std::string name;
    return name;
}
} // namespace

std::string StringLabel::getCurrentFontName()
{
    const std::string& name = stringLabelCurrentFont();
    if (!name.empty()) return name;
    return LocalizationManager::shared()->getFontName();
}

std::string StringLabel::setCurrentFontName(const std::string& fontName)
{
    std::string previous = stringLabelCurrentFont();
    stringLabelCurrentFont() = fontName;
    return previous;
}

namespace {
StringLabel::Initializer g_stringLabelInitializer;
} // namespace

void StringLabel::setInitializer(Initializer initializer)
{
    g_stringLabelInitializer = std::move(initializer);
}

StringLabel* StringLabel::create(const std::string& text, const engine::ccColor3B& color, int alignment,
                                 const std::string& fontName, int fontSize, float x, float y, float width,
                                 float height)
{
    constexpr int kAttempts = 6;
    StringLabel* label = nullptr;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        label = new StringLabel();
        if (g_stringLabelInitializer)
            g_stringLabelInitializer(label, text, fontName, static_cast<float>(fontSize), engine::CCSize(width, height));
        else
            label->initWithString(text.c_str(), fontName.c_str(), static_cast<float>(fontSize),
                                  engine::CCSize(width, height), engine::kCCTextAlignmentLeft);
        label->m_alignment = alignment;
        label->m_labelFontSize = fontSize;
        label->setAnchorPoint(engine::CCPoint(0.5f, 0.5f));
        label->setPositionByAlignment(x, y);
        label->setColor(color);
        label->autorelease();
        if (text == label->getString()) break;
    }
    return label;
}

engine::CCPoint StringLabel::alignedCentre(int alignment, float x, float y, float w, float h)
{
    if (alignment < 1 || alignment > 9) return engine::CCPoint(x, y);
    const int column = (alignment - 1) % 3;
    const int row = (alignment - 1) / 3;
    const float cx = column == 0 ? x + w / 2 : column == 1 ? x : x - w / 2;
    const float cy = row == 0 ? y + h / 2 : row == 1 ? y : y - h / 2;
    return engine::CCPoint(cx, cy);
}

void StringLabel::setPositionByAlignment(float x, float y)
{
    m_x = x;
    m_y = y;
    const engine::CCSize& size = getContentSize();
    const engine::CCPoint centre = alignedCentre(m_alignment, x, y, size.width, size.height);
    engine::CCLabelTTF::setPosition(engine::CCDirector::sharedDirector()->convertToGL(centre));
}

void StringLabel::draw() { engine::CCSprite::draw(); }

void StringLabel::clearAndMoveRight()
{
    setString("");
    setPositionByAlignment(engine::CCDirector::sharedDirector()->getWinSize().width, m_y);
}

int fitFontSize(const std::string& fontName, const std::string& text, const engine::CCSize& box, int fontSize,
                int minimum)
{
    if (minimum <= 0)
        return fontSize;
    const std::string font = fontName.empty() ? StringLabel::getCurrentFontName() : fontName;
    int size = fontSize;
    while (size > minimum) {
        const engine::CCSize measured =
            StringLabel::create(text, engine::ccColor3B{255, 255, 255}, 1, font, size, 0, 0, 0, 0)->getContentSize();
        if (measured.width <= box.width && measured.height <= box.height)
            break;
        --size;
    }
    return size;
}

StringLabel* StringLabel::createFitted(int layerIndex, const std::string& fontName, const std::string& text,
                                       const engine::ccColor3B& color, int alignment, int fontSize, int zOrder,
                                       float x, float y, float boxWidth, float boxHeight)
{
    const int size = fitFontSize(fontName, text, engine::CCSize(boxWidth, boxHeight), fontSize, 8);
    return addStringLabelWithFont(layerIndex, text, fontName, color, alignment, size, zOrder, x, y);
}
