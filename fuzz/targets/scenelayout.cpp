// Scene layout files: the document is applied to a bare game scene over a small layout table,
// so that every element kind reaches its builder; built nodes must be registered under their
// group and layout name. The same text is also turned into nested dictionaries. Input: the
// XML text.

#include "fuzz/FuzzSupport.h"

#include "Classes/app/GameScene.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/LayoutCacheList.h"
#include "Classes/ui/NodeRoutines.h"

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCString.h"

#include <string>

namespace {

class SceneLayoutFuzzScene : public GameScene {
public:
    void initialize() override {}
    void updateEvent() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::ensureGL();
    fuzzsupport::InputScope scope;
    auto* scene = new SceneLayoutFuzzScene();
    scene->retain();
    engine::CCArray* rows = engine::CCArray::create();
    for (const char* line : {"20,30,40,20,16,plate,plate.png", "100,100,30,30,16,picture", "10,300,200,40,20,caption"})
        rows->addObject(engine::CCString::create(line));
    scene->addLayoutRows(rows, 0, 0);
    scene->applySceneLayoutXml(reinterpret_cast<const char*>(data), size);
    dictionaryFromXml(std::string(reinterpret_cast<const char*>(data), size));
    scene->release();
    GameLayer::purgeShared();
    LayoutCacheList::shared()->removeAll();
    return 0;
}
