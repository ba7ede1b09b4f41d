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
    GameScene::dispatchNoticeClosed(m_opener, m_popupId);
}
