#pragma once
// The quest list of one dungeon. Only the dungeon it shows is here; its missions come with the
// quest screens.

#include "Classes/app/GameScene.h"
#include "Classes/mission/DungeonMstList.h"

class DungeonScene : public GameScene {
public:
    DungeonScene() = default;
    ~DungeonScene() override;

    void initialize() override {}
    void updateEvent() override {}
    std::string getSceneName() const override { return "DungeonScene"; }

    // Keeps the dungeon in place of the one kept before and makes its id the player's current
    // dungeon id; a null dungeon leaves the current id as it was.
    void setDungeon(DungeonMst* dungeon);
    DungeonMst* getDungeon() const { return m_dungeon; }

private:
    DungeonMst* m_dungeon = nullptr;  // retained
};
