#include "Classes/ui/NoticeScene.h"

NoticeScene::NoticeScene()
{
    m_settings.noLabel.clear();
}

void NoticeScene::deliverAnswer(bool)
{
    if (!m_opener)
        return;
    if (m_backDisabled)
        m_opener->setHeaderButtonEnabled(false);
    m_opener->onNoticeClosed(m_popupId);
}
