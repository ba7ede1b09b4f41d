#include "Classes/shop/StoreTopScene.h"

#include "Classes/shop/StoreMessageWindow.h"

StoreTopScene::StoreTopScene() : m_messageWindow(StoreMessageWindow::create())
{
    m_messageWindow->retain();
}

StoreTopScene::~StoreTopScene()
{
    m_messageWindow->release();
}
