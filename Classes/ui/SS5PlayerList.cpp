#include "Classes/ui/SS5PlayerList.h"

#include "Classes/ui/DisplayResolutionManager.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/SS5Player.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/util/LogSink.h"

#include "engine/CCArray.h"
#include "engine/CCFileUtils.h"
#include "engine/platform/FileBytes.h"

#include "platform/ss5player/SS5ResourceManager.h"

#include <vector>

using engine::CCArray;

namespace {

SS5PlayerList* ss5PlayerListInstance = nullptr;

// The kit reads project files through the engine's file access and logs through the game's sink.
ss::ResourceManager* ss5Resources()
{
    ss::ResourceManager* resources = ss::ResourceManager::getInstance();
    resources->setLogger([](const std::string& line) { LogSink::write(line); });
    resources->setFileReader([](const std::string& path, std::vector<unsigned char>& out) {
        engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
        std::string full = files->fullPathForFilename(path.c_str());
        return files->readFileData(full.c_str(), out) == engine::platform::ReadStatus::Ok;
    });
    return resources;
}

std::string ss5HdPath(const std::string& path)
{
    std::string::size_type dot = path.find_last_of('.');
    std::string::size_type slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path + "_HD";
    return path.substr(0, dot) + "_HD" + path.substr(dot);
}

} // namespace

SS5PlayerList* SS5PlayerList::shared()
{
    if (!ss5PlayerListInstance)
        ss5PlayerListInstance = new SS5PlayerList();
    return ss5PlayerListInstance;
}

void SS5PlayerList::purgeShared()
{
    if (ss5PlayerListInstance)
        ss5PlayerListInstance->release();
    ss5PlayerListInstance = nullptr;
}

SS5PlayerList::SS5PlayerList() : m_players(new CCArray())
{
    m_players->init();
}

SS5PlayerList::~SS5PlayerList()
{
    m_players->release();
    ss::ResourceManager::destroyInstance();
}

std::string SS5PlayerList::loadResource(const std::string& name, const std::string& path)
{
    ss::ResourceManager* resources = ss5Resources();
    if (DisplayResolutionManager::shared()->isHD()) {
        std::string hdPath = ss5HdPath(path);
        engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
        if (files->isFileExist(files->fullPathForFilename(hdPath.c_str()))) {
            resources->addData(name + "_HD", hdPath);
            return name + "_HD";
        }
    }
    resources->addData(name, path);
    return name;
}

std::string SS5PlayerList::ensureResource(const std::string& path)
{
    std::string::size_type slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string::size_type dot = name.find_last_of('.');
    if (dot != std::string::npos)
        name = name.substr(0, dot);
    ss::ResourceManager* resources = ss5Resources();
    if (!resources->isDataKeyExists(name) && !resources->isDataKeyExists(name + "_HD"))
        loadResource(name, path);
    return name;
}

void SS5PlayerList::unloadResource(const std::string& name)
{
    ss5Resources()->removeData(name);
}

ss::Player* SS5PlayerList::createPlayer(const std::string& projectName, const std::string& animation, int layerIndex,
                                        float x, float y, int zOrder, int loops, int startFrame)
{
    ScrlLayer* layer = GameLayer::shared()->getLayer(layerIndex);
    if (!layer)
        return nullptr;
    ss::ResourceManager* resources = ss5Resources();
    std::string project = projectName;
    float scale = 1.0f;
    if (DisplayResolutionManager::shared()->isHD()) {
        if (projectName.find("_HD") != std::string::npos) {
            scale = kHdProjectScale;
        } else if (resources->isDataKeyExists(projectName + "_HD")) {
            project = projectName + "_HD";
            scale = kHdProjectScale;
        }
    }
    ss::Player* player = ss::Player::create();
    if (!player->setData(project))
        return nullptr;
    player->setScale(scale);
    player->play(animation, loops, startFrame);
    player->setPosition(x, y);
    layer->addChild(player, zOrder == -1 ? 0 : zOrder);
    m_players->addObject(player);
    return player;
}

void SS5PlayerList::removePlayer(ss::Player* player)
{
    if (!player)
        return;
    player->retain();
    m_players->removeObject(player);
    GameLayer::shared()->removeNode(player);
    player->release();
}

void SS5PlayerList::removePlayerIfHeld(ss::Player* player)
{
    if (player && m_players->containsObject(player))
        removePlayer(player);
}

void SS5PlayerList::removeAllPlayers()
{
    while (m_players->count() > 0)
        removePlayer(static_cast<ss::Player*>(m_players->objectAtIndex(0)));
    ss5Resources()->removeAllData();
}

void SS5PlayerList::pauseAll()
{
    CCObject* object = nullptr;
    CCARRAY_FOREACH(m_players, object)
    {
        static_cast<ss::Player*>(object)->setPause(true);
    }
}

void SS5PlayerList::updateAll(float dt)
{
    CCObject* object = nullptr;
    CCARRAY_FOREACH(m_players, object)
    {
        static_cast<ss::Player*>(object)->update(dt);
    }
}

void releaseOwnedPlayer(ss::Player*& player)
{
    if (player == nullptr)
        return;
    player->setDelegate(nullptr);
    SS5PlayerList::shared()->removePlayer(player);
    player->release();
    player = nullptr;
}
