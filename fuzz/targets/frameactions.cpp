// Animations of binary layout files: the container is read, the "actionlist" turned into
// action objects bound to a small widget tree, and every object posed, played and stopped.

#include "fuzz/FuzzSupport.h"

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScheduler.h"
#include "extensions/GUI/frame_actions/ActionManager.h"
#include "extensions/GUI/frame_actions/ActionObject.h"
#include "extensions/GUI/widgets/Widget.h"
#include "extensions/csb/BinaryLayoutLoader.h"

using namespace engine;
using namespace engine::extension;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputScope scope;
    BinaryLayoutLoader loader;
    if (!loader.readBuffer(data, size))
        return 0;
    ui::Widget* root = ui::Widget::create();
    ui::Widget* child = ui::Widget::create();
    child->setActionTag(5);
    root->addChild(child);
    ActionManager* manager = ActionManager::sharedActionManager();
    manager->loadFromBinary("fuzz.csb", root, &loader, loader.getRootNode());
    if (CCArray* actions = manager->getActionsOfFile("fuzz.csb")) {
        for (unsigned int i = 0; i < actions->count() && i < 8; ++i) {
            auto* action = static_cast<ActionObject*>(actions->objectAtIndex(i));
            action->setTime(0.25f);
            action->play();
            CCDirector::sharedDirector()->getScheduler()->update(1.0f / 60.0f);
            action->stop();
        }
    }
    ActionManager::destroyInstance();
    return 0;
}
