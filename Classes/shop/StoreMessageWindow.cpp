#include "Classes/shop/StoreMessageWindow.h"

StoreMessageWindow* StoreMessageWindow::create()
{
    StoreMessageWindow* window = new StoreMessageWindow();
    window->autorelease();
    return window;
}
