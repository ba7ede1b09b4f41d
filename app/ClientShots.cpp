#include "app/ClientShots.h"

#include "Classes/app/ConnectScene.h"
#include "Classes/app/GameScene.h"
#include "Classes/app/LoadingScene.h"
#include "Classes/app/PostStartupScene.h"
#include "Classes/app/SceneFactory.h"
#include "Classes/data/WritableFiles.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/net/UserInfo.h"
#include "Classes/ui/UIHeader.h"
#include "engine/CCDirector.h"
#include "engine/platform/EAGLView.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/ImageEncoder.h"
#include "platform/cri_fs/CriFsArchiveFormat.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace {

struct ClientShotsColour {
    unsigned char r, g, b;
};

struct ClientShotsFrame {
    const char* name;
    int x, y, width, height;
};

constexpr ClientShotsColour kClientShotsWindow{40, 60, 150};
constexpr ClientShotsColour kClientShotsButton{60, 170, 90};
constexpr ClientShotsColour kClientShotsHeader{150, 60, 120};
constexpr ClientShotsColour kClientShotsFooter{50, 140, 160};
constexpr ClientShotsColour kClientShotsBar{210, 190, 60};
constexpr ClientShotsColour kClientShotsDigits{240, 240, 240};

// A game scene whose set-up is given by the tour; the tour's archive is bound again first.
class ClientShotScene : public GameScene {
public:
    ClientShotScene(std::function<void(ClientShotScene*)> build, std::function<void()> bind)
        : m_build(std::move(build)), m_bind(std::move(bind))
    {
    }
    void initialize() override
    {
        if (m_bind)
            m_bind();
        if (m_build)
            m_build(this);
    }
    void updateEvent() override {}
    std::string getSceneName() const override { return "ClientShotScene"; }

private:
    std::function<void(ClientShotScene*)> m_build;
    std::function<void()> m_bind;
};

// The tour's resources: files gathered into one archive, bound once they are all written.
class ClientShotsResources {
public:
    explicit ClientShotsResources(std::string scratch) : m_scratch(std::move(scratch)) {}

    void image(const std::string& name, int width, int height, ClientShotsColour colour)
    {
        std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
        for (size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = colour.r;
            pixels[i + 1] = colour.g;
            pixels[i + 2] = colour.b;
            pixels[i + 3] = 255;
        }
        engine::ImageToWrite png;
        png.pixels = pixels.data();
        png.width = static_cast<uint32_t>(width);
        png.height = static_cast<uint32_t>(height);
        if (!engine::writePNGFile(m_scratch.c_str(), png, true))
            return;
        std::ifstream in(m_scratch, std::ios::binary);
        m_archive.addFile(name, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }

    void text(const std::string& name, const std::string& body) { m_archive.addFile(name, body); }

    void sheet(const std::string& base, int width, int height, ClientShotsColour colour,
               const std::vector<ClientShotsFrame>& frames)
    {
        std::string body;
        for (const ClientShotsFrame& f : frames) {
            const std::string w = std::to_string(f.width), h = std::to_string(f.height);
            body += std::string("<key>") + f.name + "</key><dict><key>frame</key><string>{{" + std::to_string(f.x) +
                    "," + std::to_string(f.y) + "},{" + w + "," + h +
                    "}}</string><key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{" + w + "," + h +
                    "}</string></dict>";
        }
        text(base + ".plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key>"
                              "<dict>" + body + "</dict><key>metadata</key><dict><key>format</key><integer>1</integer>"
                              "</dict></dict></plist>\n");
        image(base + ".png", width, height, colour);
        m_sheets.push_back(base);
    }

    // A bitmap font of solid 8 x 10 cells for the characters.
    void font(const std::string& base, const std::string& characters)
    {
        std::string body = "info face=\"shots\" size=10\ncommon lineHeight=10 base=8 pages=1\n";
        for (size_t i = 0; i < characters.size(); ++i)
            body += "char id=" + std::to_string(static_cast<unsigned char>(characters[i])) + " x=" +
                    std::to_string(i * 8) + " y=0 width=8 height=10 xoffset=0 yoffset=0 xadvance=8 page=0\n";
        text(base + ".fnt", body);
        image(base + ".png", static_cast<int>(characters.size()) * 8, 10, kClientShotsDigits);
    }

    void layoutTable(const std::string& base, const std::string& rows)
    {
        text(base + "_640x960.csv", rows);
        text(base + "_640x1136.csv", rows);
    }

    // Writes the archive and binds it, registering the sheets' frames.
    bool bind(const std::string& path)
    {
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << m_archive.bytes();
            if (!out)
                return false;
        }
        m_path = path;
        if (!rebind())
            return false;
        for (const std::string& base : m_sheets)
            FileManager::shared()->addSpriteFrames(base + ".plist", base + ".png");
        return true;
    }
    // A scene that leaves unbinds every archive: each screen of the tour binds it again.
    bool rebind()
    {
        if (m_path.empty())
            return false;
        FileManager::shared()->bindArchive(m_path);
        return FileManager::shared()->checkCpkBind();
    }

private:
    std::string m_scratch;
    std::string m_path;
    crifs::ArchiveWriter m_archive;
    std::vector<std::string> m_sheets;
};

void clientShotsWriteResources(ClientShotsResources& res)
{
    res.sheet("image/ui/common/common", 256, 128, kClientShotsButton,
              {{"button_middle_long1.png", 0, 0, 192, 80},
               {"button_middle_long2.png", 0, 0, 192, 80},
               {"button_middle_long_red1.png", 0, 0, 192, 80},
               {"button_middle_long_red2.png", 0, 0, 192, 80},
               {"middlebutton_label_yes.png", 200, 0, 40, 20},
               {"middlebutton_label_no.png", 200, 0, 40, 20},
               {"badge.png", 200, 30, 24, 24},
               {"badge_new.png", 200, 60, 24, 24},
               {"icon_coin.png", 200, 90, 20, 20},
               {"icon_dia.png", 230, 90, 20, 20}});
    for (const char* part : {"corner_lt", "corner_rt", "corner_lb", "corner_rb"})
        res.image(std::string("image/ui/window/window_") + part + ".png", 16, 16, kClientShotsWindow);
    for (const char* part : {"line_left", "line_right"})
        res.image(std::string("image/ui/window/window_") + part + ".png", 16, 4, kClientShotsWindow);
    for (const char* part : {"line_top", "line_bottom"})
        res.image(std::string("image/ui/window/window_") + part + ".png", 4, 16, kClientShotsWindow);
    res.image("image/ui/window/window_base.png", 4, 4, kClientShotsWindow);
    for (const char* font : {"font/common_num14_outline", "font/common_num20", "font/common_num32", "font/sys_num20",
                             "font/common_num18"})
        res.font(font, "0123456789/:");

    res.sheet("image/ui/header/header", 640, 160, kClientShotsHeader,
              {{"mypage_header_.png", 0, 0, 640, 150},
               {"mypage_stamina_bar.png", 0, 0, 100, 10},
               {"mypage_stamina_gauge.png", 0, 0, 104, 14},
               {"mypage_stamina_full.png", 0, 0, 30, 10},
               {"mypage_stamina_info.png", 0, 0, 30, 10},
               {"mypage_exp_bar.png", 0, 0, 100, 10},
               {"mypage_exp_gauge.png", 0, 0, 104, 14},
               {"mypage_rankup_info.png", 0, 0, 30, 10}});
    res.layoutTable("layout/header/layout_header",
                    "0,0,640,150,0,header_bg\n"
                    "20,20,200,30,24,header_user_name\n"
                    "600,30,100,30,15,header_dia_num\n"
                    "600,70,100,30,15,header_coin_num\n"
                    "420,20,20,20,0,header_coin_icon\n"
                    "420,60,20,20,0,header_dia_icon\n"
                    "100,100,100,10,0,header_stamina_bar\n"
                    "98,98,104,14,0,header_stamina_gauge\n"
                    "160,80,60,16,11,header_stamina_num_now\n"
                    "160,80,60,16,11,header_stamina_num\n"
                    "220,100,30,10,0,header_stamina_info,mypage_stamina_info.png\n"
                    "220,80,60,16,11,header_stamina_time\n"
                    "300,100,100,10,0,header_exp_bar\n"
                    "298,98,104,14,0,header_exp_gauge\n"
                    "340,60,30,30,19,header_lv_num\n"
                    "380,60,30,10,0,header_lv_info\n"
                    "300,120,80,16,11,header_exp_num\n");

    std::vector<ClientShotsFrame> footer = {{"mypage_under_bg.png", 0, 0, 640, 110},
                                            {"mypage_under_ticker.png", 0, 0, 640, 40},
                                            {"mypage_under_ticker_news.png", 0, 0, 40, 20}};
    static const char* const kButtons[] = {"mypage_btn_home1.png", "mypage_btn_home2.png", "mypage_btn_unit1.png",
                                           "mypage_btn_unit2.png", "mypage_btn_item1.png", "mypage_btn_item2.png",
                                           "mypage_btn_shop1.png", "mypage_btn_shop2.png", "mypage_btn_gacha1.png",
                                           "mypage_btn_gacha2.png", "mypage_btn_friend1.png", "mypage_btn_friend2.png"};
    for (const char* name : kButtons)
        footer.push_back({name, 0, 0, 100, 100});
    res.sheet("image/ui/footer/footer", 640, 110, kClientShotsFooter, footer);
    res.sheet("image/ui/friendlv/friendlv", 64, 64, kClientShotsFooter, {{"conductor_balloon.png", 0, 0, 60, 40}});
    res.layoutTable("layout/footer/layout_footer",
                    "0,850,640,110,0,footer_bg\n"
                    "5,855,100,100,0,footer_home\n"
                    "110,855,100,100,0,footer_unit\n"
                    "215,855,100,100,0,footer_item\n"
                    "320,855,100,100,0,footer_shop\n"
                    "425,855,100,100,0,footer_gacha\n"
                    "530,855,100,100,0,footer_friend\n");
    res.sheet("image/ui/systembar/systembar", 64, 64, kClientShotsBar,
              {{"sys_barbg.png", 0, 0, 8, 8},
               {"sys_battery_gauge.png", 0, 0, 40, 20},
               {"sys_battery_frame.png", 0, 0, 50, 24},
               {"sys_charge.png", 0, 0, 10, 20},
               {"sys_signal_3.png", 0, 30, 30, 20},
               {"sys_wifi_3.png", 30, 30, 30, 20},
               {"sys_nosignal.png", 0, 44, 30, 20}});
}

// Runs the engine for `frames` frames at the display's pace (fewer when the engine stops).
void clientShotsRun(int frames)
{
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    const unsigned int last = director->getTotalFrames() + static_cast<unsigned int>(frames);
    engine::FramePacer::shared()->runRealTime(
        [&] { return engine::FramePacer::shared()->linkCount() > 0 && director->getTotalFrames() < last; });
}

void clientShotsShow(engine::CCScene* scene)
{
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
}

} // namespace

const std::vector<std::string>& clientShotNames()
{
    static const std::vector<std::string> names = {"startup.png", "title.png",   "confirm.png", "notice.png",
                                                   "main.png",    "connect.png", "loading.png"};
    return names;
}

std::vector<std::string> writeClientShots(const std::string& folder)
{
    std::vector<std::string> missing;
    engine::EAGLView* view = engine::EAGLView::sharedEGLView();
    auto shot = [&](const std::string& name, int frames) {
        clientShotsRun(frames);
        const std::string path = (std::filesystem::path(folder) / name).string();
        if (!view || !view->saveFrameToFile(path.c_str()))
            missing.push_back(name);
    };

    shot("startup.png", 30);

    const std::string dir = getWritableDirectory();
    ClientShotsResources resources(dir + "client-shots-scratch.png");
    clientShotsWriteResources(resources);
    const bool bound = resources.bind(dir + "client-shots.cpk");
    if (!bound)
        std::fprintf(stderr, "client: the screenshot resources could not be bound\n");
    auto rebind = [&resources] { resources.rebind(); };
    std::error_code ignored;
    std::filesystem::remove(dir + "client-shots-scratch.png", ignored);

    // The scene after start-up enters the title (a placeholder screen today).
    PostStartupScene* post = PostStartupScene::create();
    clientShotsShow(post);
    clientShotsRun(10);
    post->enterGame();
    shot("title.png", 40);

    clientShotsShow(new ClientShotScene([](ClientShotScene* scene) {
        scene->showConfirmPopup(1, "Tavren", "Leave the camp and walk on?", "", "", true, true, 0, 0);
    }, rebind));
    shot("confirm.png", 40);

    clientShotsShow(new ClientShotScene([](ClientShotScene* scene) { scene->showNoticeText("The gate opens at dusk.", false); },
                                        rebind));
    shot("notice.png", 40);

    UserInfo::shared()->setUserName("Orrel");
    clientShotsShow(new ClientShotScene([](ClientShotScene* scene) {
        scene->loadLayout("layout/header/layout_header");
        UIHeader::shared()->build();
        scene->setupFooter();
        scene->showFooterTicker();
    }, rebind));
    shot("main.png", 60);

    // The connection and loading screens come over the screen that asked for them and leave
    // again when nothing is outstanding: each is shot on its first frames over the main screen.
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    director->pushScene(createSceneById(80001));
    shot("connect.png", 2);
    clientShotsRun(30);
    director->pushScene(createSceneById(80002));
    shot("loading.png", 2);
    clientShotsRun(30);
    // The archive is the tour's alone: it does not stay among the player's files.
    std::filesystem::remove(dir + "client-shots.cpk", ignored);
    return missing;
}
