#include "Classes/ui/StringLabel.h"

#include "Classes/app/LocalizationManager.h"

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
