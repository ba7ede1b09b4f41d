#include "Classes/ui/UIFooter.h"

#include "Classes/ui/StringLabelList.h"

UIFooter::~UIFooter()
{
    if (m_guideLabel) m_guideLabel->release();
}

void UIFooter::setGuideLabel(StringLabelList* label)
{
    if (label) label->retain();
    if (m_guideLabel) m_guideLabel->release();
    m_guideLabel = label;
}

void UIFooter::setGuideText(const std::string& text)
{
    if (m_guideLabel) m_guideLabel->setString(text);
}
