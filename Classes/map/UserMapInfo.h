#pragma once
// The player's state on the field map, in the least form the screens that return to the map
// and the map reader need: the scene id and the kind of the map being played. One shared record for the process. Main thread
// only.

class GameScene;

class UserMapInfo {
public:
    static UserMapInfo* shared();

    int getSceneId() const { return m_sceneId; }
    void setSceneId(int sceneId) { m_sceneId = sceneId; }
    // 1 mission map, 2 town, 3 story-event map; 0 none.
    int getMapKind() const { return m_mapKind; }
    void setMapKind(int kind) { m_mapKind = kind; }

private:
    UserMapInfo() = default;

    int m_sceneId = 0;
    int m_mapKind = 0;
};

// Returns from a screen to the map being played: the scene leaves under the black cover (its
// cover flag, which the next start of a started scene clears) and changes to the map state's
// scene id. An id the scene factory does not know changes nothing but the flag.
void goToCurrentMapScene(GameScene* scene);
