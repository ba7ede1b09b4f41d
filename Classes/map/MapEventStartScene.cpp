#include "Classes/map/MapEventStartScene.h"

#include "engine/CCArray.h"

MapEventStartScene::MapEventStartScene()
    : m_eventNodes(new engine::CCArray()), m_messageNodes(new engine::CCArray()), m_effectNodes(new engine::CCArray())
{
    setupMembers();
}

MapEventStartScene::~MapEventStartScene()
{
    m_eventNodes->release();
    m_messageNodes->release();
    m_effectNodes->release();
}
