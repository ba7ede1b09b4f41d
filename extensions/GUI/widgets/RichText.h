#pragma once
// A paragraph of rich elements (text runs with their own font, size, colour and opacity,
// images, and any nodes) laid out in lines of the widget's width, text wrapping between
// characters. Elements become renderer nodes at the next draw after a change.

#include "extensions/GUI/widgets/Widget.h"

#include <vector>

namespace engine::ui {

enum RichElementType {
    RichElementTypeText = 0,
    RichElementTypeImage = 1,
    RichElementTypeCustom = 2,
};

class RichElement : public CCObject {
public:
    RichElement() = default;
    ~RichElement() override = default;
    virtual bool init(int tag, const ccColor3B& color, uint8_t opacity);

    int getType() const { return m_type; }
    int getTag() const { return m_tag; }
    const ccColor3B& getColor() const { return m_color; }
    uint8_t getOpacity() const { return m_opacity; }

protected:
    int m_type = RichElementTypeText;
    int m_tag = 0;
    ccColor3B m_color{255, 255, 255};
    uint8_t m_opacity = 255;
    friend class RichText;
};

class RichElementText : public RichElement {
public:
    RichElementText() { m_type = RichElementTypeText; }
    static RichElementText* create(int tag, const ccColor3B& color, uint8_t opacity, const char* text,
                                   const char* fontName, float fontSize);
    virtual bool init(int tag, const ccColor3B& color, uint8_t opacity, const char* text, const char* fontName,
                      float fontSize);
    using RichElement::init;

protected:
    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 0.0f;
    friend class RichText;
};

class RichElementImage : public RichElement {
public:
    RichElementImage() { m_type = RichElementTypeImage; }
    static RichElementImage* create(int tag, const ccColor3B& color, uint8_t opacity, const char* filePath);
    virtual bool init(int tag, const ccColor3B& color, uint8_t opacity, const char* filePath);
    using RichElement::init;

protected:
    std::string m_filePath;
    friend class RichText;
};

class RichElementCustomNode : public RichElement {
public:
    RichElementCustomNode() { m_type = RichElementTypeCustom; }
    ~RichElementCustomNode() override;
    static RichElementCustomNode* create(int tag, const ccColor3B& color, uint8_t opacity, CCNode* customNode);
    virtual bool init(int tag, const ccColor3B& color, uint8_t opacity, CCNode* customNode);
    using RichElement::init;

protected:
    CCNode* m_customNode = nullptr;  // retained
    friend class RichText;
};

class RichText : public Widget {
public:
    RichText();
    ~RichText() override;

    static RichText* create();

    bool init() override;
    void setAnchorPoint(const CCPoint& point) override;
    const CCSize& getContentSize() const override;
    void visit() override;
    void setIgnoreSize(bool ignore) override;
    std::string getDescription() const override;
    void initRenderer() override;

    void pushBackElement(RichElement* element);
    void insertElement(RichElement* element, int index);
    void removeElement(int index);
    void removeElement(RichElement* element);
    void setVerticalSpace(float space);

    // Builds the renderers when something changed since the last time.
    void formatText();
    CCNode* getRenderersContainer() const { return m_elementRenderersContainer; }

protected:
    void handleTextRenderer(const char* text, const char* fontName, float fontSize, const ccColor3B& color,
                            uint8_t opacity);
    void handleImageRenderer(const char* filePath, const ccColor3B& color, uint8_t opacity);
    void handleCustomRenderer(CCNode* renderer);
    void formarRenderers();
    void addNewLine();
    void pushToContainer(CCNode* renderer);
    void clearLines();

    bool m_formatTextDirty = true;
    CCArray* m_richElements = nullptr;  // retained
    std::vector<CCArray*> m_elementRenders;  // each retained until the lines are placed
    float m_leftSpaceWidth = 0.0f;
    float m_verticalSpace = 0.0f;
    CCNode* m_elementRenderersContainer = nullptr;
};

} // namespace engine::ui
