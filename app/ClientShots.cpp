#include "app/ClientShots.h"

#include "app/ChromeResourceSet.h"

#include "Classes/app/ConnectScene.h"
#include "Classes/app/GameScene.h"
#include "Classes/app/LoadingScene.h"
#include "Classes/app/StartupScene.h"
#include "Classes/app/SceneFactory.h"
#include "Classes/data/WritableFiles.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/net/UserInfo.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/LayoutBuilders.h"
#include "Classes/ui/LayoutCacheList.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/UIHeader.h"
#include "engine/CCDirector.h"
#include "engine/platform/EAGLView.h"
#include "engine/platform/FramePacer.h"
#include "platform/cri_fs/CriFsArchiveFormat.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include <signal.h>

namespace {

// Muted colours: the shots are looked at, not read back.
constexpr ChromeResourceSet::Palette kClientShotsPalette{
    {40, 60, 150, 255},  // window
    {60, 170, 90, 255},  // button
    {150, 60, 120, 255}, // header
    {50, 140, 160, 255}, // footer
    {210, 190, 60, 255}, // bar
    {240, 240, 240, 255}, // digits
    {230, 120, 40, 255},  // caption
    {70, 40, 100, 255},   // title
    {220, 70, 70, 255}    // runner
};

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

// The tour's resources: the chrome's files gathered into one archive, bound once they are all written.
class ClientShotsResources : public ChromeResourceSet::ArchiveSink {
public:
    void sheetWritten(const std::string& base) override { m_sheets.push_back(base); }

    // Writes the archive and binds it, registering the sheets' frames.
    bool bind(const std::string& path)
    {
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << archive().bytes();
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
    std::string m_path;
    std::vector<std::string> m_sheets;
};

// The tour's resources while the tour runs; null before and after it.
ClientShotsResources* s_titleResources = nullptr;

// The start-up scene reading the tour's archive, bound again after the scene before it left
// (while the tour runs; a scene entered after it reads nothing of it).
class ClientShotsStartup : public StartupScene {
public:
    void loadSceneResources() override
    {
        if (s_titleResources)
            s_titleResources->rebind();
        StartupScene::loadSceneResources();
    }
};

// The tour's title screen: the title's own class is not built yet, so the tour draws its
// background and logo from the resource set's title layout.
GameScene* createClientShotsTitle()
{
    return new ClientShotScene(
        [](ClientShotScene* scene) {
            // A screen's frames go with the screen before it: the title loads its own sheet.
            FileManager::shared()->addSpriteFrames("image/ui/title/title.plist", "image/ui/title/title.png");
            scene->loadLayout("layout/title/layout_title");
            // On the background layer, where the game's screens put theirs.
            for (const char* part : {"title_bg", "title_logo"})
                addSpriteFromLayout(GameLayer::shared()->getLayer(1), LayoutCacheList::shared()->getObject(part), 0);
        },
        [] {
            if (s_titleResources)
                s_titleResources->rebind();
        });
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

namespace {
volatile std::sig_atomic_t s_interruptSignal = 0;

extern "C" void clientInterruptHandler(int signal)
{
    s_interruptSignal = signal;
}
} // namespace

void watchClientInterrupts()
{
    struct sigaction action {};
    action.sa_handler = clientInterruptHandler;
    sigemptyset(&action.sa_mask);
    // Writes in progress finish (an image file is completed or removed by its writer).
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int clientInterruptSignal()
{
    return s_interruptSignal;
}

void endWithClientInterrupt()
{
    const int signal = s_interruptSignal ? s_interruptSignal : SIGTERM;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(128 + signal);
}

void runClientFrames(int frames)
{
    runClientFramesWhile(frames, [] { return true; });
}

void runClientFramesWhile(int frames, const std::function<bool()>& goOn)
{
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    const unsigned int last = director->getTotalFrames() + static_cast<unsigned int>(frames);
    engine::FramePacer::shared()->runRealTime([&] {
        return s_interruptSignal == 0 && engine::FramePacer::shared()->linkCount() > 0 &&
               director->getTotalFrames() < last && goOn();
    });
}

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
        runClientFrames(frames);
        if (clientInterruptSignal())
            return;
        const std::string path = (std::filesystem::path(folder) / name).string();
        if (!view || !view->saveFrameToFile(path.c_str()))
            missing.push_back(name);
    };

    const std::string dir = getWritableDirectory();
    const std::string archive = dir + "client-shots.cpk";
    // The archive is the tour's alone: it does not stay among the player's files, whether the
    // tour ends, fails or is interrupted.
    struct RemoveArchive {
        const std::string& path;
        ~RemoveArchive()
        {
            std::error_code ignored;
            if (std::filesystem::is_regular_file(path, ignored))
                std::filesystem::remove(path, ignored);
        }
    } removeArchive{archive};
    ClientShotsResources resources;
    ChromeResourceSet(resources, kClientShotsPalette).writeAll();
    if (!resources.bind(archive)) {
        // Without its resources every later screen would be drawn black: none is written.
        std::fprintf(stderr, "client: the screenshot resources could not be written to %s\n", archive.c_str());
        for (const std::string& name : clientShotNames())
            missing.push_back(name);
        return missing;
    }
    // Scenes of the tour may still be entered after it ended (an interrupt ends it early): they
    // reach the archive only while the tour holds it.
    auto rebind = [] {
        if (s_titleResources)
            s_titleResources->rebind();
    };
    // The title is drawn by the tour while its screen is a placeholder.
    s_titleResources = &resources;
    setSceneCreator(GameScene::kTitleSceneId, &createClientShotsTitle);
    struct ForgetTitle {
        ~ForgetTitle()
        {
            setSceneCreator(GameScene::kTitleSceneId, nullptr);
            s_titleResources = nullptr;
        }
    } forgetTitle;
    // The start-up cards over the tour's resources: the publisher logo is fully shown 1.5 s in.
    clientShotsShow(new ClientShotsStartup());
    shot("startup.png", 120);
    // The scene after start-up asks the game server, which the tour does not run: the title
    // comes from the factory, as that scene would enter it.
    clientShotsShow(createSceneById(GameScene::kTitleSceneId));
    shot("title.png", 40);

    clientShotsShow(new ClientShotScene([](ClientShotScene* scene) {
        scene->showConfirmPopup(1, "Tavren", "Leave the camp and walk on?", "", "", true, true, 0, 0);
    }, rebind));
    shot("confirm.png", 40);

    clientShotsShow(new ClientShotScene([](ClientShotScene* scene) { scene->showNoticeText("The gate opens at dusk.", false); },
                                        rebind));
    shot("notice.png", 40);

    UserInfo::shared()->setUserName("Orrel");
    ClientShotScene* main = new ClientShotScene([](ClientShotScene* scene) {
        scene->loadLayout("layout/header/layout_header");
        UIHeader::shared()->build();
        scene->setupFooter();
        scene->showFooterTicker();
    }, rebind);
    clientShotsShow(main);
    shot("main.png", 60);

    // The connection and loading screens are pushed over the screen that asked for them, the
    // way the scene base pushes them (the screen below keeps its layers and archives), and
    // leave again when nothing is outstanding: each is shot on the frame it is first drawn.
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    auto pushOverMain = [&](const std::string& name, int sceneId) {
        BaseScene* next = createSceneById(sceneId);
        if (!next) {
            missing.push_back(name);
            return;
        }
        main->pushScene(next, false);
        for (int frame = 0; frame < 60 && director->getRunningScene() != next && !clientInterruptSignal(); ++frame)
            runClientFrames(1);
        if (director->getRunningScene() != next && !clientInterruptSignal()) {
            missing.push_back(name);
            return;
        }
        shot(name, 0);
        runClientFrames(30);
    };
    pushOverMain("connect.png", 80001);
    pushOverMain("loading.png", 80002);
    return missing;
}
