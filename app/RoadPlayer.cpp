#include "app/RoadPlayer.h"

#include "Classes/app/BaseScene.h"
#include "Classes/app/StartupScene.h"
#include "engine/CCDirector.h"
#include "engine/CCRGBAProtocol.h"
#include "engine/platform/CCEGLView.h"
#include "engine/platform/EAGLView.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// Screens the road passes without the player: covers over a waiting scene.
bool roadPassesBy(const std::string& name)
{
    return name == "ConnectScene" || name == "InitialDownloadScene" || name == "TitleDownloadScene" ||
           name == "LoadingScene" || name == "StepScene";
}

// Screens that ask the player something the road does not answer.
bool roadStopsAt(const std::string& name)
{
    return name == "NoticeScene" || name == "ConfirmScene" || name == "AppVersionupScene";
}

// Whether the screen shows what it is for yet: the start-up scene's first card waits half a
// second and then fades in, so a shot any earlier would show a black screen.
bool roadScreenShows(BaseScene* scene)
{
    auto* startup = dynamic_cast<StartupScene*>(scene);
    if (!startup || startup->getState() > 2)
        return true;
    auto* logo = dynamic_cast<engine::CCRGBAProtocol*>(startup->getPublisherLogo());
    return startup->getState() == 2 && (!logo || logo->getOpacity() == 255);
}

} // namespace

const char* roadGoalSceneName(RoadPlayer::Goal goal)
{
    return goal == RoadPlayer::Goal::Title ? "TitleScene" : "HomeScene";
}

RoadPlayer::RoadPlayer(Options options) : m_options(std::move(options))
{
    if (!m_options.shotsFolder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(m_options.shotsFolder, ec);
    }
}

void RoadPlayer::setTapRule(const std::string& sceneName, TapRule rule)
{
    for (auto& entry : m_rules) {
        if (entry.first == sceneName) {
            entry.second = std::move(rule);
            return;
        }
    }
    m_rules.emplace_back(sceneName, std::move(rule));
}

RoadPlayer::Outcome RoadPlayer::fail(const std::string& why)
{
    if (m_failure.empty())
        m_failure = why;
    return Outcome::Failed;
}

void RoadPlayer::shoot(const std::string& name)
{
    if (m_options.shotsFolder.empty())
        return;
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%02zu-", m_shots.size() + m_missing.size() + 1);
    const std::string path = (std::filesystem::path(m_options.shotsFolder) / (prefix + name + ".png")).string();
    engine::EAGLView* view = engine::EAGLView::sharedEGLView();
    if (view && view->saveFrameToFile(path.c_str()))
        m_shots.push_back(path);
    else
        m_missing.push_back(path);
}

RoadPlayer::Outcome RoadPlayer::step()
{
    if (!m_failure.empty())
        return Outcome::Failed;
    engine::CCScene* running = engine::CCDirector::sharedDirector()->getRunningScene();
    auto* scene = dynamic_cast<BaseScene*>(running);
    if (!scene)
        return Outcome::Playing;
    if (scene != m_scene) {
        m_scene = scene;
        m_sceneName = scene->getSceneName();
        m_settled = -1;
        if (!roadPassesBy(m_sceneName)) {
            // A screen coming back from a cover over it (a connection or download screen, a
            // notice or a question) is the screen already entered: no second entry and no
            // second shot. The notices and questions are entered and shot themselves.
            const bool back = scene == m_lastScreen && m_sceneName == m_lastScreenName;
            if (!back)
                m_screens.push_back(m_sceneName);
            if (!back && !roadStopsAt(m_sceneName)) {
                m_lastScreen = scene;
                m_lastScreenName = m_sceneName;
                m_lastScreenShot = false;
            }
            m_shot = back && m_lastScreenShot;
        }
    }
    if (roadPassesBy(m_sceneName))
        return Outcome::Playing;
    if (!scene->isInitialized() || scene->isFadeInRunning())
        return Outcome::Playing;
    // A screen not showing itself yet is held at its last settle frame.
    if (!m_shot && m_settled + 1 >= m_options.settleFrames && !roadScreenShows(scene))
        return Outcome::Playing;
    ++m_settled;
    if (m_settled < m_options.settleFrames)
        return Outcome::Playing;
    if (!m_shot) {
        m_shot = true;
        if (scene == m_lastScreen)
            m_lastScreenShot = true;
        shoot(m_sceneName);
    }
    if (m_sceneName == roadGoalSceneName(m_options.goal))
        return Outcome::Reached;
    for (const auto& [name, rule] : m_rules) {
        if (name != m_sceneName || !rule)
            continue;
        if (const std::optional<engine::CCPoint> point = rule(scene, m_settled - m_options.settleFrames))
            tapDesignPoint(*point);
        return Outcome::Playing;
    }
    if (roadStopsAt(m_sceneName))
        return fail("the road stopped at " + m_sceneName + ", which waits for an answer it does not give");
    return Outcome::Playing;
}

void RoadPlayer::tapDesignPoint(const engine::CCPoint& point)
{
    engine::EAGLView* view = engine::EAGLView::sharedEGLView();
    engine::CCEGLView* gl = engine::CCEGLView::sharedEGLView();
    if (!view || !gl)
        return;
    // Design points (origin bottom left) to the view's points (origin top left), the way the
    // view's own conversion runs backwards.
    const engine::CCSize win = engine::CCDirector::sharedDirector()->getWinSize();
    const engine::CCRect& port = gl->getViewPortRect();
    const float scale = view->contentScaleFactor() > 0 ? view->contentScaleFactor() : 1.0f;
    const float pixelX = point.x * gl->getScaleX() + port.origin.x;
    const float pixelY = (win.height - point.y) * gl->getScaleY() + port.origin.y;
    static intptr_t s_finger = 1;
    const engine::UITouch touch{s_finger++, engine::CCPoint(pixelX / scale, pixelY / scale), false, 0.0f};
    view->touchesBegan({touch});
    view->touchesEnded({touch});
}
