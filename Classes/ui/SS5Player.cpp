#include "Classes/ui/SS5Player.h"

#include "engine/CCFileUtils.h"
#include "engine/shaders/CCShaderCache.h"

#include "platform/ss5player/SS5ResourceManager.h"

engine::CCGLProgram* getSpritePlayerShader()
{
    return engine::CCShaderCache::sharedShaderCache()->programForKey(kCCShader_SS5Player);
}

namespace ss {

Player* Player::create()
{
    Player* player = new Player();
    player->init();
    player->autorelease();
    player->setShaderProgram(getSpritePlayerShader());
    player->scheduleUpdate();
    return player;
}

bool Player::setData(const std::string& projectName)
{
    ResourceManager* resources = ResourceManager::getInstance();
    const Project* project = resources->getProject(projectName);
    if (!project)
        return false;
    m_dataName = projectName;
    m_texturePath.clear();
    if (!project->textureName.empty()) {
        engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
        std::string projectPath = files->fullPathForFilename(resources->getProjectPath(projectName).c_str());
        m_texturePath = files->fullPathFromRelativeFileConfined(project->textureName.c_str(), projectPath.c_str());
    }
    return true;
}

bool Player::play(const std::string& animation, int loops, int startFrame)
{
    const Project* project = ResourceManager::getInstance()->getProject(m_dataName);
    const ProjectAnimation* found = project ? project->find(animation) : nullptr;
    if (!found)
        return false;
    m_animeName = animation;
    std::vector<ClockEvent> events;
    m_clock.start(found, loops, startFrame, events);
    dispatch(events);
    return true;
}

void Player::update(float dt)
{
    std::vector<ClockEvent> events;
    m_clock.advance(dt, events);
    dispatch(events);
}

void Player::dispatch(const std::vector<ClockEvent>& events)
{
    if (!m_delegate || events.empty())
        return;
    // The delegate may let the player go (remove it from its layer): keep it for the calls.
    retain();
    for (const ClockEvent& event : events) {
        if (event.kind == ClockEvent::kUserData)
            m_delegate->onUserData(this, event.text, event.frame);
        else
            m_delegate->onAnimationEnd(this);
    }
    release();
}

} // namespace ss
