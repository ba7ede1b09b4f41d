// Binary scene files: the input is read as a document (and also serves as the nested
// document "cell.ccbi" it may name), every sequence of the document is run for a few steps,
// and the tree is drawn. "red.png", "green.png" and "white.png" sit beside it.

#include "fuzz/FuzzSupport.h"

#include "engine/CCArray.h"
#include "engine/CCNode.h"
#include "engine/actions/CCActionManager.h"
#include "extensions/scene_file/CCBAnimationManager.h"
#include "extensions/scene_file/CCBReader.h"
#include "extensions/scene_file/CCBSequence.h"
#include "extensions/scene_file/CCNodeLoaderLibrary.h"
#include "extensions/support/CCData.h"

#include <vector>

using namespace engine;
using namespace engine::extension;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::ensureGL();
    for (const char* name : {"red.png", "green.png", "white.png"}) fuzzsupport::writeScratchPNG(name, 16, 16);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputScope scope;
    fuzzsupport::writeScratchFile("cell.ccbi", data, size);
    auto* reader = new CCBReader(CCNodeLoaderLibrary::newDefaultLibrary());
    CCData* bytes = CCData::create(data, size);
    CCNode* root = reader->readNodeGraphFromData(bytes, nullptr, CCSize(64, 64));
    if (root != nullptr) {
        root->retain();
        root->onEnter();
        CCBAnimationManager* manager = reader->getAnimationManager();
        std::vector<int> ids;
        for (CCObject* object : *manager->getSequences()) ids.push_back(static_cast<CCBSequence*>(object)->getSequenceId());
        for (int id : ids) {
            manager->runSequence(id, 0.1f);
            for (int step = 0; step < 4; ++step) root->getActionManager()->update(0.25f);
        }
        fuzzsupport::drawOnce(root);
        root->onExit();
        root->stopAllActions();
        // The document's outlet lists may hold the root that holds the manager.
        root->setUserObject(nullptr);
        root->release();
    }
    reader->release();
    return 0;
}
