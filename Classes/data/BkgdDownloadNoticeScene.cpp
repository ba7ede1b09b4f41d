#include "Classes/data/BkgdDownloadNoticeScene.h"

#include "Classes/data/BackgroundDownloader.h"
#include "Classes/net/SaveData.h"
#include "Classes/net/VemraAnalytics.h"

BkgdDownloadNoticeScene::BkgdDownloadNoticeScene(GameScene* parent, int popupId)
    : m_parentScene(parent), m_popupId(popupId)
{
    m_enableHeader = false;
    m_enableFooter = false;
}

void BkgdDownloadNoticeScene::initialize()
{
    setFadeIn(false);
    SaveData* save = SaveData::shared();
    if (save->getTutorialStep() == 0) {
        VemraAnalytics::shared()->logEvent("Background Download Popup", {}, -1);
        save->setTutorialStep(1);
    }
}

void BkgdDownloadNoticeScene::onButton(int button)
{
    if (m_answered || (button != 1 && button != 2))
        return;
    m_answered = true;
    const bool yes = button == 1;
    BackgroundDownloader::shared()->answerPopup(yes);
    if (m_parentScene) {
        if (yes)
            m_parentScene->onConfirmYes(m_popupId);
        else
            m_parentScene->onConfirmNo(m_popupId);
    }
    popScene(false, true);
}

void BkgdDownloadNoticeScene::onBack()
{
    changeSceneById(kTitleSceneId);
}
