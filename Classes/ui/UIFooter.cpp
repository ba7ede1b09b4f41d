#include "Classes/ui/UIFooter.h"

#include "Classes/ui/StringLabelList.h"

UIFooter::~UIFooter()
{
    if (m_guideLabel) m_guideLabel->release();
    if (m_guideNode) m_guideNode->release();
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

void UIFooter::setGuideNode(engine::CCNode* node)
{
    if (node) node->retain();
    if (m_guideNode) m_guideNode->release();
    m_guideNode = node;
}

void UIFooter::setGuideVisible(bool visible)
{
    if (!m_guideNode || !m_guideLabel) return;
    m_guideNode->setVisible(visible);
    m_guideLabel->setVisible(visible);
}
