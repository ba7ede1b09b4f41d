#pragma once

#include <string>

class StringLabelList;

// The footer's guide label, as far as the screens set it.
class UIFooter {
public:
    ~UIFooter();
    void setGuideLabel(StringLabelList* label);
    StringLabelList* getGuideLabel() const { return m_guideLabel; }
    // Nothing while the footer has no guide label.
    void setGuideText(const std::string& text);

private:
    StringLabelList* m_guideLabel = nullptr; // retained
};
