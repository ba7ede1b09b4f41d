// A screen letting go of the resources it loaded: the list goes, and the packed archives are
// unbound only when one of the records lay under a "resources" path.

#include "tests/Classes/ui/SpriteScreenTest.h"

#include "Classes/app/GameScene.h"
#include "Classes/data/ResourceMstBase.h"
#include "Classes/data/files/CriUtilFileLoader.h"

#include "engine/CCArray.h"
#include "engine/CCString.h"

namespace {

class ResourceOwnerScene : public GameScene {
public:
    void initialize() override {}
    void updateEvent() override {}
};

class SceneResourcesTest : public spritescreen::SpriteScreenTest {};

TEST_F(SceneResourcesTest, ReleasingUnbindsTheArchivesOnlyForRecordsUnderResources)
{
    struct Case {
        const char* subFolder;
        bool unbinds;
    } cases[] = {{"resources", true}, {"map/field", false}, {"unit/resources_extra", true}};
    int file = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subFolder);
        addFile("pebble" + std::to_string(++file) + ".txt", "grain");
        ASSERT_FALSE(CriUtilFileLoader::shared()->getBinds().empty());
        ResourceOwnerScene* scene = new ResourceOwnerScene();
        scene->releaseSceneResources();  // nothing loaded: nothing happens
        EXPECT_FALSE(CriUtilFileLoader::shared()->getBinds().empty());

        engine::CCArray* loaded = engine::CCArray::create();
        ResourceMst* record = ResourceMst::create();
        record->setSubFolder(c.subFolder);
        record->setFileName("sheet.png");
        loaded->addObject(engine::CCString::create("image/ui/plain.png"));
        loaded->addObject(record);
        scene->setLoadedResources(loaded);
        scene->releaseSceneResources();
        EXPECT_EQ(scene->getLoadedResources(), nullptr);
        EXPECT_EQ(loaded->count(), 0u) << "the list is emptied";
        EXPECT_EQ(CriUtilFileLoader::shared()->getBinds().empty(), c.unbinds);
    }
}

} // namespace
