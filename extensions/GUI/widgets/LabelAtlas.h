#pragma once
// A widget around a character-map label.

#include "engine/label_nodes/CCLabelAtlas.h"
#include "extensions/GUI/widgets/Widget.h"

namespace engine::ui {

// The character-map label the widget draws with: nothing is drawn before a map is set, and
// an opacity from a parent becomes the label's own.
class UICCLabelAtlas : public CCLabelAtlas {
public:
    static UICCLabelAtlas* create();
    void setProperty(const std::string& string, const std::string& charMapFile, unsigned int itemWidth,
                     unsigned int itemHeight, unsigned int startCharMap);
    void draw() override;
    void updateDisplayedOpacity(uint8_t opacity) override;
};

class LabelAtlas : public Widget {
public:
    LabelAtlas();
    ~LabelAtlas() override;

    static LabelAtlas* create();

    void setAnchorPoint(const CCPoint& point) override;
    const CCSize& getContentSize() const override;
    CCNode* getVirtualRenderer() override;
    std::string getDescription() const override;
    void onSizeChanged() override;
    void initRenderer() override;
    void updateTextureColor() override;
    void updateTextureOpacity() override;
    void updateTextureRGBA() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;

    void setProperty(const std::string& stringValue, const std::string& charMapFile, int itemWidth, int itemHeight,
                     const std::string& startCharMap);
    void setStringValue(const std::string& value);
    const char* getStringValue() const;

    void labelAtlasScaleChangedWithSize();

protected:
    UICCLabelAtlas* m_labelAtlasRenderer = nullptr;
    std::string m_stringValue;
    std::string m_charMapFileName;
    int m_itemWidth = 0;
    int m_itemHeight = 0;
    std::string m_startCharMap;
};

} // namespace engine::ui
