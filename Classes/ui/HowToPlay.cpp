#include "Classes/ui/HowToPlay.h"

#include "Classes/ui/GameLayer.h"
#include "Classes/ui/UIFooter.h"
#include "Classes/ui/UIHeader.h"

void HowToPlay::onSceneStart()
{
    GameScene::onSceneStart();
    setWorkLayerSlide(true);
    setSubHeaderSlide(true);
    setupFooter();
    UIHeader::slideIn(-1.0f);
    UIFooter::slideIn(-1.0f);
    showFooterTicker();
    // Only a re-entry (after a popup or a pushed page) keeps what the content layers hold.
    if (!isInitialized())
        GameLayer::shared()->clearAllLayers();
}

void HowToPlay::onBack()
{
    playCancelSe();
    changeSceneByIdWithParam(kMenuTopSceneId, false);
}
