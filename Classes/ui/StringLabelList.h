#pragma once
// A multi-line text label: one `StringLabel` per run of text, built by the line builder from a
// text with inline tags, broken to the box width when `wrap` is set, each line with an optional
// black twin one point right and one point down. An action run on the list drives an invisible
// proxy node whose position, opacity and scale the lines follow each frame.

#include "Classes/ui/TaggedTextLayout.h"

#include "engine/CCNode.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/ccTypes.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class CCAction;
} // namespace engine

class StringLabel;

// Builds the run labels of a filled request; `maxHeight` limits the total height where the
// builder honours it.
using LabelLineBuilder = std::function<std::vector<StringLabel*>(LabelLayout& layout, float maxHeight)>;

class StringLabelList : public engine::CCNode {
public:
    // Autoreleased, as every list.
    StringLabelList();
    ~StringLabelList() override;

    // With the UI font switched to `fontName` for the call: a list built by the fit-to-height
    // builder (the font shrinks until the text fits the box height), at `zOrder`.
    static StringLabelList* create(int layerIndex, const std::string& fontName, const std::string& text,
                                   const engine::ccColor3B& color, int alignment, int fontStyle, int zOrder,
                                   float lineSpacing, float x, float y, float width, float height, bool wrap);

    void setZOrder(int zOrder) override;
    using engine::CCNode::setPosition;
    void setPosition(float x, float y) override { moveTo(x, y); }
    void setVisible(bool visible) override;
    void draw() override;

    virtual float getX() const { return m_x; }
    virtual void setX(float x) { m_x = x; }
    virtual float getY() const { return m_y; }
    virtual void setY(float y) { m_y = y; }
    virtual const engine::ccColor3B& getColor() const { return m_color; }
    // Taken by the next setString.
    virtual void setColor(const engine::ccColor3B& color) { m_color = color; }
    virtual int getAlignment() const { return m_alignment; }
    virtual void setAlignment(int alignment) { m_alignment = alignment; }
    virtual int getFontSize() const { return m_fontSize; }
    virtual void setFontSize(int fontSize) { m_fontSize = fontSize; }
    virtual float getWidth() const { return m_width; }
    virtual void setWidth(float width) { m_width = width; }
    // The box height (see getTextHeight for the height of the text).
    virtual float getHeight() const { return m_height; }
    virtual void setHeight(float height) { m_height = height; }
    virtual float getLineSpacing() const { return m_lineSpacing; }
    virtual int getOpacity() const { return m_opacity; }
    virtual bool getShadow() const { return m_shadow; }
    virtual const std::string& getString() const { return m_text; }
    // The object the list belongs to; not retained.
    virtual void setOwner(engine::CCObject* owner) { m_owner = owner; }
    engine::CCObject* getOwner() const { return m_owner; }

    void setLineSpacing(float spacing) { m_lineSpacing = spacing; }
    void setShadow(bool shadow) { m_shadow = shadow; }
    bool getWrap() const { return m_wrap; }
    void setWrap(bool wrap) { m_wrap = wrap; }

    // Rebuilds the lines.
    void setString(const std::string& text);
    void setStringWithBuilder(const std::string& text, const LabelLineBuilder& builder, float maxHeight);
    // Adds one run (a run of exactly " " is skipped), after its shadow twin when `shadow` is set.
    void addLine(StringLabel* line);
    void removeAllLines();
    // Places every line at its offset plus (x, y), in design coordinates.
    void moveTo(float x, float y);
    void applyPosition() { moveTo(m_x, m_y); }
    void setListOpacity(int opacity);
    // The opacity the fill background is given (255 unless set).
    int getBackgroundOpacity() const { return m_backgroundOpacity; }
    void setBackgroundOpacity(int opacity) { m_backgroundOpacity = opacity; }
    // Stops and removes the old background, then puts a hidden sprite of "fill.png" behind the
    // lines at the list's position, with the background opacity, and runs the action on it.
    // Answers the sprite (null when the texture cannot be loaded). A new text drops it with the
    // old lines.
    engine::CCSprite* setFillBackground(engine::CCAction* action);
    engine::CCSprite* getFillBackground() const { return m_background; }
    void setLabelZOrder(int zOrder) { setZOrder(zOrder); }
    // Runs the action on a fresh invisible proxy that the lines follow.
    void runListAction(engine::CCAction* action);
    bool hasRunningProxy() const;
    engine::CCNode* getActionProxy() const { return m_actionProxy; }

    // The run labels, shadows included, in the order they were added.
    std::vector<StringLabel*> getLines() const;
    // The texts of the lines without their shadow twins, joined.
    std::string getJoinedText() const;
    // The widest line of the list: per line, the summed content widths of its pieces (shadow
    // twins left out; pieces of one line share their line y). 0 for a null or empty list.
    static float getMaxLineWidth(const StringLabelList* list);
    int getTextHeight() const { return static_cast<int>(getContentSize().height); }
    int getTextWidth() const { return static_cast<int>(getContentSize().width); }

private:
    void fillLayout(LabelLayout& layout, const std::string& text) const;
    void adoptLines(const std::vector<StringLabel*>& runs, const LabelLayout& layout);

    std::string m_text;
    float m_x = 0.f;
    float m_y = 0.f;
    engine::ccColor3B m_color{255, 255, 255};
    int m_alignment = 1;
    int m_fontSize = 1;
    float m_width = 0.f;
    float m_height = 0.f;
    float m_lineSpacing = 0.f;
    engine::CCSprite* m_actionProxy = nullptr; // a child while set
    int m_opacity = 255;
    bool m_shadow = true;
    bool m_wrap = true;
    std::vector<StringLabel*> m_shadows; // not retained: children
    engine::CCObject* m_owner = nullptr;  // not retained
    engine::CCSprite* m_background = nullptr;  // a child while set
    int m_backgroundOpacity = 255;
};

// Expands the parameter tags, breaks the text when `wrap` is set, and builds the runs.
std::vector<StringLabel*> buildLabelLines(LabelLayout& layout);
// buildLabelLines, lowering the font size by one while the text is taller than maxHeight (the
// layout's height when maxHeight is not above 0).
std::vector<StringLabel*> buildFittingLabelLines(LabelLayout& layout, float maxHeight);

// A list on a GameLayer layer at z-order 0. Font size 1 below fontStyle 5, else fontStyle - 4;
// wrapping is always off in Chinese and Korean.
StringLabelList* createStringLabelList(int layerIndex, const std::string& text, const engine::ccColor3B& color,
                                       int alignment, int fontStyle, float lineSpacing, bool shadow, bool wrap,
                                       float x, float y, float width, float height);
StringLabelList* createStringLabelListWithBuilder(const LabelLineBuilder& builder, int layerIndex,
                                                  const std::string& text, const engine::ccColor3B& color,
                                                  int alignment, int fontStyle, float lineSpacing, float maxHeight,
                                                  float x, float y, float width, float height, bool wrap);

// Moves the list's line labels into `node`, each at x 0 keeping its y.
void moveLinesIntoNode(engine::CCNode* node, StringLabelList* list);

// Switches the UI font of the labels for a scope.
class ScopedLabelFont {
public:
    explicit ScopedLabelFont(const std::string& fontName);
    ~ScopedLabelFont();
    ScopedLabelFont(const ScopedLabelFont&) = delete;
    ScopedLabelFont& operator=(const ScopedLabelFont&) = delete;

private:
    std::string m_previous;
};
