#include "Classes/mission/DungeonScene.h"

#include "Classes/net/UserState.h"
#include "Classes/util/RetainedSlot.h"

DungeonScene::~DungeonScene()
{
    if (m_dungeon != nullptr) m_dungeon->release();
}

void DungeonScene::setDungeon(DungeonMst* dungeon)
{
    if (dungeon != nullptr)
        UserState::shared()->setDungeonId(dungeon->getDungeonId());
    replaceRetained(m_dungeon, dungeon);
}
