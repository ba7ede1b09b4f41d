// The demo content that the builder writes reads with the client's own readers: the shipped
// files before any download (the in-app archives, the plain messages, the title's scene
// description), and the served tree (every table loaded at start, and the groups' archives
// bound from the writable directory as downloads).

#include "Classes/data/DataMstManager.h"
#include "Classes/data/text/TextLoaders.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/ui/LayoutCacheList.h"
#include "Classes/ui/LayoutControl.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCString.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "server/ContentBuilder.h"
#include "server/ServerKeys.h"
#include "tests/Classes/data/files/FileFixture.h"

#include <tinyxml2.h>

#include <fstream>
#include <set>

namespace {

const std::string kDemoManifest = std::string(TEST_DATA_DIR) + "/../../server/content/manifest.txt";

class DemoContentReadTest : public TextureFileFixture {
protected:
    void SetUp() override
    {
        TextureFileFixture::SetUp();
        // The text tables join the registry, as in the game.
        installTextLoaders();
        std::string error;
        ASSERT_TRUE(server::readContentManifest(kDemoManifest, rows, error)) << error;
    }

    // The entries of a layout table, by name.
    static std::set<std::string> layoutEntries(const std::string& table)
    {
        std::set<std::string> names;
        LayoutCacheList* list = LayoutCacheList::create();
        list->addTable(table);
        engine::CCArray* keys = list->getEntries()->allKeys();
        for (unsigned int i = 0; keys && i < keys->count(); ++i)
            if (auto* key = dynamic_cast<engine::CCString*>(keys->objectAtIndex(i))) names.insert(key->m_sString);
        return names;
    }
    static bool hasFrame(const std::string& name)
    {
        return engine::CCSpriteFrameCache::sharedSpriteFrameCache()->getSpriteFrameByName(name.c_str()) != nullptr;
    }

    std::vector<server::ContentRow> rows;
    testsupport::TempDir scratch;
};

TEST_F(DemoContentReadTest, ShippedFilesShowTheStartUpCardsTitleAndAccountFormBeforeAnyDownload)
{
    std::string error;
    ASSERT_TRUE(server::buildShippedFiles(kDemoManifest, res.path(), error)) << error;

    // The base archives bind from their in-app copies.
    CriUtilFileLoader::shared();
    int bound = 0;
    for (const auto& entry : CriUtilFileLoader::shared()->getLastingBinds())
        bound += crifs::getBindStatus(entry.second) == crifs::BindStatus::Complete ? 1 : 0;
    EXPECT_EQ(bound, 3);

    FileManager::shared()->addSpriteFrames("image/ui/title/title.plist", "image/ui/title/title.png");
    for (const char* frame : {"publisher_logo.png", "zelk_logo.png", "copyright.png", "vodl_button.png",
                              "title_button_middle_long1.png", "title_button_middle_long2.png"})
        EXPECT_TRUE(hasFrame(frame)) << frame;
    for (const char* texture : {"image/ui/title/middleware.png", "image/ui/title/studio_logo.png"})
        EXPECT_NE(nullptr, FileManager::shared()->loadTexture(texture)) << texture;
    FileManager::shared()->addSpriteFrames("image/ui/common/common.plist", "image/ui/common/common.png");
    for (const char* frame : {"window_caption.png", "textfield_name.png", "checkbox_off.png", "checkbox_on.png",
                              "button_middle_long1.png", "button_middle_long2.png", "middlebutton_label_ok.png",
                              "middlebutton_label_yes.png", "middlebutton_label_no.png",
                              "middlebutton_label_return.png", "loading_gauge.png"})
        EXPECT_TRUE(hasFrame(frame)) << frame;

    const std::set<std::string> title = layoutEntries(getLayoutFileNameForKind("layout/title/layout_title", 3));
    for (const char* entry : {"zelk_logo", "btn_vodl", "img_copyright", "label_ver", "touch_start", "touch_area_start",
                              "icon_fb", "btn_fb"})
        EXPECT_EQ(title.count(entry), 1u) << entry;
    const std::set<std::string> account = layoutEntries(getLayoutFileName("layout/user/layout_userCreate"));
    for (const char* entry : {"window_area", "window_caption", "label_title", "caution_label", "name_area",
                              "label_playername", "btn_ok"})
        EXPECT_EQ(account.count(entry), 1u) << entry;

    // The title's buttons and start image stand at its layout entries with frames of its sheet.
    for (const char* entry : {"btn_info", "btn_restore", "btn_help"})
        EXPECT_EQ(title.count(entry), 1u) << entry;
    for (const char* frame : {"title_button_info1.png", "title_button_recover1.png", "title_button_help1.png",
                              "title_touchstart.png"})
        EXPECT_TRUE(hasFrame(frame)) << frame;
    // The scene description is read by path: it turns the header off.
    tinyxml2::XMLDocument scene;
    ASSERT_EQ(scene.LoadFile(res.file("scene/TitleScene.xml").c_str()), tinyxml2::XML_SUCCESS);
    const tinyxml2::XMLElement* root = scene.FirstChildElement("GameScene");
    ASSERT_NE(nullptr, root);
    EXPECT_FALSE(root->BoolAttribute("enableHeader", true));
    EXPECT_TRUE(std::filesystem::is_regular_file(res.file("image/ui/common/common_bg.png")));

    // The messages before the first download come from the plain file.
    ASSERT_TRUE(TextManager::shared()->loadMessageTexts());
    EXPECT_EQ(TextManager::shared()->getText("USER_CREATE_TITLE"), "Create your account");
}

TEST_F(DemoContentReadTest, ServedTablesLoadAndTheGroupsArchivesBindAsDownloads)
{
    // Made-up decode keys for every table, in the client's key table and the builder's.
    std::string keyRows;
    for (const server::ContentRow& row : rows)
        if (!row.key.empty()) keyRows += "file\t" + row.key + "\tdemo" + std::to_string(row.key.size()) + "key\n";
    const std::string keyFile = scratch.write("demo_keys.tsv", keyRows);
    ASSERT_TRUE(KeyTable::loadForTesting(keyFile));
    server::ServerKeys keys;
    ASSERT_TRUE(keys.load(keyFile));
    const std::string tree = scratch.file("tree");
    std::string error;
    ASSERT_TRUE(server::buildContentTree(kDemoManifest, keys, tree, error)) << error;

    // The tables as the download leaves them: flat in the writable directory, versions stored.
    engine::platform::ensureFolder(engine::platform::cachesFolder());
    for (const server::ContentRow& row : rows) {
        if (row.key.empty()) continue;
        const std::string name = server::versionedFileName(row.version, row.name) + ".dat";
        std::filesystem::copy_file(server::masterFilePath(tree, server::isTextFolderRow(row), row.name, row.version),
                                   writable(name), std::filesystem::copy_options::overwrite_existing);
        DataMstManager::shared()->setLoaderVersion(row.key, row.version);
    }
    EXPECT_TRUE(DataMstManager::shared()->isStartupMstReady());
    EXPECT_TRUE(DataMstManager::shared()->loadAll());

    // The archives as downloads of their groups: the group binds them and their screens are there.
    ResourceMstList::shared()->load();
    ResourceVersionMstLocalizeList::shared()->load();
    for (const server::ContentRow& row : rows)
        if (row.kind == "screens" && row.quality == "sd") {
            const std::string relative = row.lang + "/sd/" + row.subFolder + "/" +
                                         server::versionedFileName(row.version, row.name);
            std::filesystem::create_directories(std::filesystem::path(writable(relative)).parent_path());
            std::filesystem::copy_file(server::resourceFilePath(tree, row.lang, row.quality, row.subFolder,
                                                                row.version, row.name),
                                       writable(relative), std::filesystem::copy_options::overwrite_existing);
        }
    for (const auto& [group, file] : std::vector<std::pair<std::string, std::string>>{
             {"PRE_TUTO", "layout/user/layout_userCreate_640x960.csv"},
             {"TUTO", "edge/plumet_01/plumet_01.png"},
             {"DEFINE", "layout/footer/layout_footer_640x960.csv"}}) {
        EXPECT_FALSE(ResourceMstList::shared()->getGroupResourceIds(group).empty()) << group;
        FileManager::shared()->bindCpkGroup(group);
        EXPECT_TRUE(FileManager::shared()->checkCpkBind()) << group;
        EXPECT_TRUE(FileManager::shared()->existsInArchive(file)) << group;
    }
    FileManager::shared()->addSpriteFrames("image/ui/footer/footer.plist", "image/ui/footer/footer.png");
    for (const char* name : {"home", "unit", "item", "shop", "gacha", "friend"})
        EXPECT_TRUE(hasFrame(std::string("mypage_btn_") + name + "1.png")) << name;
}

}  // namespace
