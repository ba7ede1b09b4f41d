#include "Classes/app/AppController.h"

#include "engine/CCDirector.h"
#include "engine/platform/CCApplication.h"
#include "engine/platform/EAGLView.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/text_input_node/CCIMEDispatcher.h"

#include <GLES2/gl2ext.h>

using namespace engine;

bool AppController::applicationDidFinishLaunching()
{
    const CCSize screen = PlatformSettings::screenSize();
    EAGLView* view = EAGLView::viewWithFrame(CCRect(0.0f, 0.0f, screen.width, screen.height), kEAGLColorFormatRGBA8,
                                             GL_DEPTH24_STENCIL8_OES, false, false, 0);
    if (!view)
        return false;
    // Typed text and keyboard changes go to whichever text field is attached.
    view->setTextInputReceiver(CCIMEDispatcher::sharedDispatcher()->textInputReceiver());
    // The window holds the view from here on.
    view->moveToWindow();
    CCApplication::sharedApplication()->run();
    return true;
}

void AppController::applicationWillResignActive()
{
    CCDirector::sharedDirector()->pause();
}

void AppController::applicationDidBecomeActive()
{
    CCDirector::sharedDirector()->resume();
}

void AppController::applicationDidEnterBackground()
{
    CCApplication::sharedApplication()->applicationDidEnterBackground();
}

void AppController::applicationWillEnterForeground()
{
    CCApplication::sharedApplication()->applicationWillEnterForeground();
}
