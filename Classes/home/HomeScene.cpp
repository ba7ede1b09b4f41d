#include "Classes/home/HomeScene.h"

#include "Classes/ui/UIHeader.h"

void HomeScene::initialize()
{
    loadLayout(kHeaderLayout);
    UIHeader::shared()->build();
    setupFooter();
    showFooterTicker();
}
