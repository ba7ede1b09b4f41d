#include "Classes/mission/DungeonScene.h"

#include "Classes/net/UserState.h"

DungeonScene::~DungeonScene()
{
    if (m_dungeon != nullptr) m_dungeon->release();
}

void DungeonScene::setDungeon(DungeonMst* dungeon)
{
    if (dungeon != nullptr) {
        dungeon->retain();
        UserState::shared()->setDungeonId(dungeon->getDungeonId());
    }
    if (m_dungeon != nullptr) m_dungeon->release();
    m_dungeon = dungeon;
}
