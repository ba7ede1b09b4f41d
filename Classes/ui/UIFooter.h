#pragma once

#include <string>

class StringLabelList;
namespace engine {
class CCNode;
}

// The footer's guide label, as far as the screens set it.
class UIFooter {
public:
    ~UIFooter();
    void setGuideLabel(StringLabelList* label);
    StringLabelList* getGuideLabel() const { return m_guideLabel; }
    // Nothing while the footer has no guide label.
    void setGuideText(const std::string& text);
    // The node shown with the guide label (the summon guidance animation).
    void setGuideNode(engine::CCNode* node);
    engine::CCNode* getGuideNode() const { return m_guideNode; }
    // Shows or hides the guide node and label together; nothing unless both exist.
    void setGuideVisible(bool visible);

private:
    StringLabelList* m_guideLabel = nullptr; // retained
    engine::CCNode* m_guideNode = nullptr;   // retained
};
