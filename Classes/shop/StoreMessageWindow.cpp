#include "Classes/shop/StoreMessageWindow.h"

StoreMessageWindow* StoreMessageWindow::create()
{
    StoreMessageWindow* window = new StoreMessageWindow();
    window->autorelease();
    return window;
}

bool StoreMessageWindow::close()
{
    m_running = false;
    return true;
}

bool StoreMessageWindow::tick()
{
    if (m_countdown > 0) {
        --m_countdown;
        return false;
    }
    return close();
}
