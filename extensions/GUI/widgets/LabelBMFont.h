#pragma once
// A widget around a bitmap-font label. A text set before the font is kept and shown once the
// font file arrives.

#include "extensions/GUI/widgets/Widget.h"

namespace engine {
class CCLabelBMFont;
}

namespace engine::ui {

class LabelBMFont : public Widget {
public:
    LabelBMFont();
    ~LabelBMFont() override;

    static LabelBMFont* create();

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

    void setFntFile(const char* fileName);
    void setText(const char* value);
    const char* getStringValue() const { return m_stringValue.c_str(); }

    CCLabelBMFont* getLabelRenderer() const { return m_labelBMFontRenderer; }

    void labelBMFontScaleChangedWithSize();

protected:
    CCLabelBMFont* m_labelBMFontRenderer = nullptr;
    bool m_fntFileHasInit = false;
    std::string m_fntFileName;
    std::string m_stringValue;
};

} // namespace engine::ui
