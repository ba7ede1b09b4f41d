#pragma once
// The player's situation on the field map, kept across map screens: the kind of map being
// played, where the party stands and where it returns to in a town, the requests the map's
// parts leave for the map screen, the map music, and the map's random generator. One shared
// record for the process; main thread only.
//
// Field names follow the map screens' use; several carry what other parts call by another
// name: battleRequested is the map's pause, mapActionRequested / mapAction the scene-state
// request, mapStateParam its text, exitDestination the leave kind, townId / townMapId /
// townPosition the return target, mapId / loadedMapId the current and previous map.

#include "Classes/util/random/XorShiftRandom.h"
#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

#include <cstdint>
#include <memory>
#include <string>

class GameScene;

#define USER_MAP_FIELD(type, name, Name)                     \
public:                                                      \
    virtual type get##Name() const { return m_##name; }      \
    virtual void set##Name(type value) { m_##name = value; } \
                                                             \
private:                                                     \
    type m_##name

class UserMapInfo : public engine::CCObject {
public:
    // The record; the first call builds it with every field zero, then runs reset.
    static UserMapInfo* shared();

    // Sets the fields that a freshly entered map starts from (see the field list) and creates
    // the random generator when there is none; an existing generator keeps its state. The
    // saved kind and place are cleared.
    void reset();
    // Mission start: the current and previous map ids back to 0.
    void clearMissionCounters();
    void setQuestIds(int questId, int questSubId);
    int getQuestId() const { return m_questId; }
    int getQuestSubId() const { return m_questSubId; }

    // The map's generator; its draws repeat for a seed.
    XorShiftRandom& getRandom() { return *m_random; }
    // Seeds the generator, only when all four words are non-zero (a zero word changes nothing).
    void seedRandom(std::uint32_t w0, std::uint32_t w1, std::uint32_t w2, std::uint32_t w3);

    // Before the suspend record is written: the map kind and the current place of that kind
    // (mission, town or story event id; 0 for other kinds) are saved.
    void prepareSuspend();
    int getSavedMapKind() const { return m_savedMapKind; }
    int getSavedPlayId() const { return m_savedPlayId; }
    void setSavedPlace(int kind, int playId)
    {
        m_savedMapKind = kind;
        m_savedPlayId = playId;
    }
    // True when nothing was saved (kind and place 0), else when the saved kind is the map kind
    // and the saved place is the current place of that kind.
    bool isSavedPlaceCurrent() const;
    // The current place id of a map kind: 1 mission, 2 town, 3 story event; 0 otherwise.
    static int currentPlaceIdForKind(int kind);

    // The scene id that screens change to when they return to the map being played.
    int getSceneId() const { return m_sceneId; }
    void setSceneId(int sceneId) { m_sceneId = sceneId; }

    // An object a map part keeps here (retained); null after reset.
    engine::CCObject* getReferenceG() const { return m_referenceG; }
    void setReferenceG(engine::CCObject* object);

    ~UserMapInfo() override;

    // Where the map screen places the party leader; (0, 0) after reset.
    USER_MAP_FIELD(engine::CCPoint, mapPosition, MapPosition);
    USER_MAP_FIELD(int, valueA, ValueA);                       // 4 after reset
    // A battle is to start from the map; the map takes no input meanwhile.
    USER_MAP_FIELD(bool, battleRequested, BattleRequested);
    USER_MAP_FIELD(int, valueB, ValueB);
    USER_MAP_FIELD(bool, flagC, FlagC);
    USER_MAP_FIELD(bool, flagD, FlagD);
    USER_MAP_FIELD(bool, leavingMap, LeavingMap);
    // Where the leaving screens go (kept by reset).
    USER_MAP_FIELD(int, exitDestination, ExitDestination);
    // GameLayer layer 24 scrolls with the map.
    USER_MAP_FIELD(bool, layer24Follows, Layer24Follows);
    USER_MAP_FIELD(bool, flagE, FlagE);                        // true after reset
    USER_MAP_FIELD(bool, encounterEnabled, EncounterEnabled);  // true after reset
    // 1 mission map, 2 town, 3 story-event map; 0 none (kept by reset).
    USER_MAP_FIELD(int, mapKind, MapKind);
    // The music the map returns to, and the music playing.
    USER_MAP_FIELD(std::string, mapBgmName, MapBgmName);
    USER_MAP_FIELD(std::string, bgmName, BgmName);
    USER_MAP_FIELD(bool, stepRequested, StepRequested);
    // A scene state the map screen is asked to act on (the code is kept by reset).
    USER_MAP_FIELD(bool, mapActionRequested, MapActionRequested);
    USER_MAP_FIELD(int, mapAction, MapAction);
    USER_MAP_FIELD(std::string, mapStateParam, MapStateParam);
    USER_MAP_FIELD(bool, giveUpEnabled, GiveUpEnabled);  // true after reset
    USER_MAP_FIELD(bool, eventSkipRequested, EventSkipRequested);
    // The town to return to, its map (-1 at mission start: none), position and direction;
    // kept by reset, as is the saved copy of them.
    USER_MAP_FIELD(int, townId, TownId);
    USER_MAP_FIELD(int, townMapId, TownMapId);
    USER_MAP_FIELD(engine::CCPoint, townPosition, TownPosition);
    USER_MAP_FIELD(int, townDirection, TownDirection);
    USER_MAP_FIELD(int, valueH, ValueH);
    USER_MAP_FIELD(int, savedTownId, SavedTownId);
    USER_MAP_FIELD(int, savedTownMapId, SavedTownMapId);
    USER_MAP_FIELD(engine::CCPoint, savedTownPosition, SavedTownPosition);
    USER_MAP_FIELD(bool, releaseMapOnExit, ReleaseMapOnExit);
    // The music position saved before a battle, and the music it belongs to.
    USER_MAP_FIELD(int, lastBgmValue, LastBgmValue);
    USER_MAP_FIELD(std::string, lastBgmName, LastBgmName);
    USER_MAP_FIELD(bool, keepMapBgm, KeepMapBgm);
    // The map the party is on and the one the map screen last built (kept by reset).
    USER_MAP_FIELD(int, mapId, MapId);
    USER_MAP_FIELD(int, loadedMapId, LoadedMapId);
    // Entering the map does not reset this record.
    USER_MAP_FIELD(bool, keepStateOnEntry, KeepStateOnEntry);

private:
    UserMapInfo();

    int m_questId = 0;
    int m_questSubId = 0;
    int m_sceneId = 0;
    int m_savedMapKind = 0;
    int m_savedPlayId = 0;
    engine::CCObject* m_referenceG = nullptr;
    std::unique_ptr<XorShiftRandom> m_random;
};

#undef USER_MAP_FIELD

// Returns from a screen to the map being played: the scene leaves under the black cover (its
// cover flag, which the next start of a started scene clears) and changes to the map state's
// scene id. An id the scene factory does not know changes nothing but the flag.
void goToCurrentMapScene(GameScene* scene);
