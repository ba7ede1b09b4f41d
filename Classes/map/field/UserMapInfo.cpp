#include "Classes/map/field/UserMapInfo.h"

#include "Classes/app/GameScene.h"
#include "Classes/data/sound/VemraSoundPlayer.h"
#include "Classes/net/UserState.h"

UserMapInfo* UserMapInfo::shared()
{
    static UserMapInfo* info = new UserMapInfo();
    return info;
}

UserMapInfo::UserMapInfo()
    : m_mapPosition(0, 0), m_valueA(0), m_battleRequested(false), m_valueB(0), m_flagC(false), m_flagD(false),
      m_leavingMap(false), m_exitDestination(0), m_layer24Follows(false), m_flagE(false), m_encounterEnabled(false),
      m_mapKind(0), m_stepRequested(false), m_mapActionRequested(false), m_mapAction(0), m_giveUpEnabled(false),
      m_eventSkipRequested(false), m_townId(0), m_townMapId(0), m_townPosition(0, 0), m_townDirection(0), m_valueH(0),
      m_savedTownId(0), m_savedTownMapId(0), m_savedTownPosition(0, 0), m_releaseMapOnExit(false), m_lastBgmValue(0),
      m_keepMapBgm(false), m_mapId(0), m_loadedMapId(0), m_keepStateOnEntry(false)
{
    reset();
}

UserMapInfo::~UserMapInfo() { CC_SAFE_RELEASE(m_referenceG); }

void UserMapInfo::reset()
{
    m_mapPosition = engine::CCPoint(0, 0);
    m_valueA = 4;
    m_battleRequested = false;
    m_valueB = 0;
    m_flagC = false;
    m_flagD = false;
    m_leavingMap = false;
    m_layer24Follows = false;
    m_flagE = true;
    m_encounterEnabled = true;
    m_mapBgmName.clear();
    m_bgmName.clear();
    m_stepRequested = false;
    m_mapActionRequested = false;
    m_giveUpEnabled = true;
    m_eventSkipRequested = false;
    setReferenceG(nullptr);
    m_valueH = 0;
    m_releaseMapOnExit = false;
    m_lastBgmValue = 0;
    m_lastBgmName.clear();
    m_keepMapBgm = false;
    m_keepStateOnEntry = false;
    // A music position saved for the last map's track must not carry over to the next map's.
    VemraSoundPlayer::shared()->resetPlaybackParameter();
    // The default generator draws its seed through the shared random helpers (tests seed it).
    if (!m_random) m_random = std::make_unique<XorShiftRandom>();
    m_savedMapKind = 0;
    m_savedPlayId = 0;
}

void UserMapInfo::clearMissionCounters()
{
    m_mapId = 0;
    m_loadedMapId = 0;
}

void UserMapInfo::setQuestIds(int questId, int questSubId)
{
    m_questId = questId;
    m_questSubId = questSubId;
}

void UserMapInfo::seedRandom(std::uint32_t w0, std::uint32_t w1, std::uint32_t w2, std::uint32_t w3)
{
    if (w0 == 0 || w1 == 0 || w2 == 0 || w3 == 0) return;
    m_random->setState(w0, w1, w2, w3);
}

int UserMapInfo::currentPlaceIdForKind(int kind)
{
    UserState* state = UserState::shared();
    switch (kind) {
    case 1: return state->getMissionId();
    case 2: return state->getTownId();
    case 3: return state->getMapEventId();
    default: return 0;
    }
}

void UserMapInfo::prepareSuspend()
{
    m_savedMapKind = m_mapKind;
    m_savedPlayId = currentPlaceIdForKind(m_mapKind);
}

bool UserMapInfo::isSavedPlaceCurrent() const
{
    if (m_savedMapKind == 0 && m_savedPlayId == 0) return true;
    return m_savedMapKind == m_mapKind && m_savedPlayId == currentPlaceIdForKind(m_mapKind);
}

void UserMapInfo::setReferenceG(engine::CCObject* object)
{
    if (object) object->retain();
    CC_SAFE_RELEASE(m_referenceG);
    m_referenceG = object;
}

void goToCurrentMapScene(GameScene* scene)
{
    scene->setCoverFade(true);
    scene->changeSceneById(UserMapInfo::shared()->getSceneId());
}
