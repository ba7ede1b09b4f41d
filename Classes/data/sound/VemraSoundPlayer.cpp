#include "Classes/data/sound/VemraSoundPlayer.h"

#include "Classes/data/MapResourceMstList.h"
#include "Classes/data/ResourceMapVersionMstLocalizeList.h"
#include "Classes/data/ResourceMstBase.h"
#include "Classes/data/ResourceMstList.h"
#include "Classes/data/ResourceVersionMstLocalizeList.h"
#include "Classes/data/WritableFiles.h"
#include "Classes/net/UserConfigInfo.h"
#include "Classes/util/FileAccess.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCScheduler.h"

#include <algorithm>
#include <cmath>

namespace {

VemraSoundPlayer* g_soundPlayer = nullptr;

const char* const kSoundPlayerAcf = "adx/Vemra_sound.acf";

std::string soundPlayerSeFolder()
{
    return getWritableDirectory() + "common_lang" + "/sound/se/" + "ios/";
}

std::string soundPlayerBgmFolder()
{
    return getWritableDirectory() + "common_lang" + "/" + "sound/bgm/" + "ios/";
}

bool soundPlayerInAppExists(const std::string& fullPath)
{
    return !fullPath.empty() && engine::CCFileUtils::sharedFileUtils()->isFileExist(fullPath);
}

float soundPlayerLevel(int level)
{
    return static_cast<float>(level) / 10.0f;
}

}  // namespace

VemraSoundPlayer* VemraSoundPlayer::shared()
{
    if (g_soundPlayer == nullptr) g_soundPlayer = new VemraSoundPlayer();
    return g_soundPlayer;
}

void VemraSoundPlayer::purgeShared()
{
    if (g_soundPlayer == nullptr) return;
    engine::CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(VemraSoundPlayer::stepAudio), g_soundPlayer);
    g_soundPlayer->release();
    g_soundPlayer = nullptr;
}

VemraSoundPlayer::VemraSoundPlayer()
{
    m_extraChannels = engine::CCArray::create();
    m_extraChannels->retain();
}

VemraSoundPlayer::~VemraSoundPlayer()
{
    m_extraChannels->release();
    for (AdxPlayer* channel : {m_bgmChannel, m_effectChannel, m_secondChannel})
        if (channel != nullptr) channel->release();
    for (criatom::TweenHn tween : {m_bgmTween, m_effectTween, m_secondTween})
        if (tween != 0) criatom::destroyTween(tween);
}

void VemraSoundPlayer::initializeAudio()
{
    if (m_libraryState == kStateReady || m_libraryState == kStateSetUp) return;
    if (m_libraryState == kStateNone) criatom::activateAudioSession();
    m_libraryState = kStateInitialising;
    criatom::Config config;
    config.serverFrequency = 60;
    config.outputSamplingRate = 44100;
    config.outputChannels = 2;
    const bool started = criatom::initializeLibrary(config);
    // The kit's error callback may have failed the attempt while the library started.
    if (m_libraryState == kStateInitialising)
        m_libraryState = started ? kStateReady : kStateFailed;
}

void VemraSoundPlayer::initialize()
{
    if (m_libraryState == kStateSetUp) return;
    initializeAudio();
    if (m_libraryState != kStateReady) return;
    m_voicePools[0] = criatom::createVoicePool(32, 2, 44100, false);
    m_voicePools[1] = criatom::createVoicePool(32, 2, 44100, false);
    criatom::registerAcf(getFullPath(kSoundPlayerAcf));
    m_bgmChannel = new AdxPlayer();
    m_effectChannel = new AdxPlayer();
    m_secondChannel = new AdxPlayer();
    m_systemSheet = m_seSheet = m_secondSystemSheet = m_secondSeSheet = 0;
    m_lastBgmName.clear();
    applyBgmVolume();
    applyEffectVolume();
    m_bgmTween = criatom::createTween(1.0f);
    m_effectTween = criatom::createTween(1.0f);
    m_secondTween = criatom::createTween(1.0f);
    criatom::attachTween(m_bgmTween, m_bgmChannel->getPlayerHandle());
    criatom::attachTween(m_effectTween, m_effectChannel->getPlayerHandle());
    criatom::attachTween(m_secondTween, m_secondChannel->getPlayerHandle());
    m_libraryState = kStateSetUp;
}

void VemraSoundPlayer::stepAudio(float dt)
{
    criatom::executeMain(static_cast<std::uint32_t>(std::lround(std::max(dt, 0.0f) * 1000.0f)));
}

void VemraSoundPlayer::scheduleAudioStep()
{
    engine::CCDirector::sharedDirector()->getScheduler()->scheduleSelector(schedule_selector(VemraSoundPlayer::stepAudio),
                                                                          this, 0.0f, false);
}

criatom::PlaybackId VemraSoundPlayer::playBgm(const std::string& name)
{
    return resolveAndPlayBgm(name);
}

criatom::PlaybackId VemraSoundPlayer::resolveAndPlayBgm(const std::string& name, bool)
{
    const std::string folder = soundPlayerBgmFolder();
    const std::string versioned = resolveVersionedSoundName(name, "sound");
    if (!versioned.empty() && fileExistsInDirectory(versioned, folder)) return playBgmFile(folder + versioned);
    return playBundledBgm(name);
}

criatom::PlaybackId VemraSoundPlayer::playBundledBgm(const std::string& name)
{
    m_lastBgmName = name;
    return playBgmFile(getFullPath("sound/bgm/" + name));
}

criatom::PlaybackId VemraSoundPlayer::playBgmFile(const std::string& path)
{
    if (path == m_currentBgmPath) return criatom::kInvalidPlaybackId;
    stopBgm(false);
    if (m_bgmFadedOut) {
        criatom::moveTween(m_bgmTween, 0, 0.0f);
        criatom::moveTween(m_bgmTween, 0, 1.0f);
        m_bgmFadedOut = false;
    }
    m_bgmSheet = loadCueSheet(m_bgmChannel, path);
    m_lastBgmName = bgmNameFromPath(path);
    m_currentBgmPath = path;
    if (m_bgmChannel == nullptr) return criatom::kInvalidPlaybackId;
    return m_bgmChannel->play(m_bgmSheet, 0);
}

criatom::PlaybackId VemraSoundPlayer::resumePreviousBgm()
{
    return playBgmFile(m_previousBgmPath);
}

void VemraSoundPlayer::stopBgm(bool clearStart)
{
    if (m_bgmSheet == 0) return;
    m_previousBgmPath = m_currentBgmPath;
    AdxPlayer::releaseCueSheet(m_bgmSheet);
    m_bgmSheet = 0;
    if (m_bgmChannel != nullptr) {
        m_bgmChannel->stop();
        if (clearStart) resetPlaybackParameter();
    }
    m_currentBgmPath.clear();
    m_lastBgmName.clear();
}

void VemraSoundPlayer::resetPlaybackParameter()
{
    if (m_bgmChannel != nullptr) m_bgmChannel->clearStartParameter();
}

void VemraSoundPlayer::fadeInBgm(long long ms)
{
    m_bgmFadedOut = true;
    criatom::moveTween(m_bgmTween, 0, 0.0f);
    criatom::moveTween(m_bgmTween, clampSoundMilliseconds(ms), 1.0f);
    m_bgmFadedOut = false;
}

void VemraSoundPlayer::fadeOutBgm(long long ms)
{
    criatom::moveTween(m_bgmTween, clampSoundMilliseconds(ms), 0.0f);
    m_bgmFadedOut = true;
}

void VemraSoundPlayer::fadeOutSecondChannel(long long ms)
{
    criatom::moveTween(m_secondTween, clampSoundMilliseconds(ms), 0.0f);
    m_secondFadedOut = true;
}

void VemraSoundPlayer::restoreSecondChannel(long long ms)
{
    criatom::moveTween(m_secondTween, clampSoundMilliseconds(ms), soundPlayerLevel(UserConfigInfo::shared()->getOption2()));
    m_secondFadedOut = false;
}

void VemraSoundPlayer::stopSecondChannelFade()
{
    criatom::stopTween(m_secondTween);
}

void VemraSoundPlayer::stopSecondChannel()
{
    if (m_secondChannel != nullptr) m_secondChannel->stop();
}

criatom::PlaybackId VemraSoundPlayer::playOn(AdxPlayer* channel, criatom::CueSheetHn sheet, int cueId)
{
    if (m_secondFadedOut) restoreSecondChannel(0);
    if (channel == nullptr) return criatom::kInvalidPlaybackId;
    return channel->play(sheet, cueId);
}

criatom::PlaybackId VemraSoundPlayer::playCue(criatom::CueSheetHn sheet, int cueId)
{
    return playOn(m_effectChannel, sheet, cueId);
}

criatom::PlaybackId VemraSoundPlayer::playSecondCue(criatom::CueSheetHn sheet, int cueId)
{
    return playOn(m_secondChannel, sheet, cueId);
}

criatom::PlaybackId VemraSoundPlayer::playDecideSe(bool fromSystem)
{
    return playCue(fromSystem ? getSystemCueSheet() : getBuiltinCueSheet(), 0);
}

criatom::PlaybackId VemraSoundPlayer::playCancelSe(bool fromSystem)
{
    return playCue(fromSystem ? getSystemCueSheet() : getBuiltinCueSheet(), 1);
}

criatom::PlaybackId VemraSoundPlayer::playSe(int cueId)
{
    return playCue(getSystemCueSheet(), cueId);
}

criatom::PlaybackId VemraSoundPlayer::playDeniedSe()
{
    return playSe(3);
}

criatom::PlaybackId VemraSoundPlayer::playBuiltinCue(int cueId)
{
    return playCue(getBuiltinCueSheet(), cueId);
}

void VemraSoundPlayer::stopSePlayback(criatom::PlaybackId id)
{
    AdxPlayer::stopPlayback(id);
}

void VemraSoundPlayer::stopSeA()
{
    if (m_effectChannel != nullptr) m_effectChannel->stop();
}

criatom::PlaybackId VemraSoundPlayer::playSeCueById(int cueId)
{
    return playCue(getSeCueSheet(), cueId);
}

criatom::PlaybackId VemraSoundPlayer::playSystemCueB(int cueId)
{
    return playSecondCue(getSecondSystemCueSheet(), cueId);
}

criatom::PlaybackId VemraSoundPlayer::playSeCueBById(int cueId)
{
    return playSecondCue(getSecondSeCueSheet(), cueId);
}

bool VemraSoundPlayer::hasSystemCue(int cueId)
{
    return AdxPlayer::hasCue(getSystemCueSheet(), cueId);
}

criatom::CueSheetHn VemraSoundPlayer::loadEffectSheet(criatom::CueSheetHn& held, AdxPlayer* channel,
                                                      const char* downloadedName, const char* inAppName)
{
    if (held != 0) return held;
    const std::string folder = soundPlayerSeFolder();
    const std::string versioned = resolveVersionedSoundName(downloadedName, "se");
    if (!versioned.empty() && fileExistsInDirectory(versioned, folder)) {
        held = loadCueSheet(channel, folder + versioned);
        return held;
    }
    const std::string inApp = getFullPath(std::string("sound/se/") + inAppName);
    if (soundPlayerInAppExists(inApp)) {
        held = loadCueSheet(channel, inApp);
        m_inAppSheets = true;
    }
    return held;
}

criatom::CueSheetHn VemraSoundPlayer::getSystemCueSheet()
{
    return loadEffectSheet(m_systemSheet, m_effectChannel, "System.acb", "System_tutorial.acb");
}

criatom::CueSheetHn VemraSoundPlayer::getSeCueSheet()
{
    return loadEffectSheet(m_seSheet, m_effectChannel, "SE.acb", "SE_tutorial.acb");
}

criatom::CueSheetHn VemraSoundPlayer::getSecondSystemCueSheet()
{
    return loadEffectSheet(m_secondSystemSheet, m_secondChannel, "System.acb", "System_tutorial.acb");
}

criatom::CueSheetHn VemraSoundPlayer::getSecondSeCueSheet()
{
    return loadEffectSheet(m_secondSeSheet, m_secondChannel, "SE.acb", "SE_tutorial.acb");
}

criatom::CueSheetHn VemraSoundPlayer::getBuiltinCueSheet()
{
    if (m_builtinSheet == 0) m_builtinSheet = loadCueSheet(m_effectChannel, getFullPath("sound/se/Builtin.acb"));
    return m_builtinSheet;
}

void VemraSoundPlayer::releaseInAppSheets()
{
    if (!m_inAppSheets) return;
    for (criatom::CueSheetHn* sheet : {&m_systemSheet, &m_seSheet, &m_secondSystemSheet, &m_secondSeSheet}) {
        AdxPlayer::releaseCueSheet(*sheet);
        *sheet = 0;
    }
    m_inAppSheets = false;
}

void VemraSoundPlayer::applyBgmVolume()
{
    setBgmVolume(soundPlayerLevel(UserConfigInfo::shared()->getOption1()));
}

void VemraSoundPlayer::applyEffectVolume()
{
    setSeVolume(soundPlayerLevel(UserConfigInfo::shared()->getOption2()));
}

void VemraSoundPlayer::setBgmVolume(float volume)
{
    if (m_bgmChannel != nullptr) m_bgmChannel->setVolume(volume);
}

void VemraSoundPlayer::setSeVolume(float volume)
{
    if (m_effectChannel != nullptr) m_effectChannel->setVolume(volume);
    if (m_secondChannel != nullptr) m_secondChannel->setVolume(volume);
}

AdxPlayer* VemraSoundPlayer::createExtraChannel(int level)
{
    AdxPlayer* channel = new AdxPlayer();
    channel->setVolume(soundPlayerLevel(level));
    channel->autorelease();
    m_extraChannels->addObject(channel);
    return channel;
}

void VemraSoundPlayer::removeExtraChannels()
{
    m_extraChannels->removeAllObjects();
}

std::string bgmNameFromPath(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.find("Ver") != std::string::npos) {
        const std::size_t underscore = name.find('_');
        if (underscore != std::string::npos) name = name.substr(underscore + 1);
    }
    return name;
}

ResourceMstBase* findSoundResource(const std::string& fileName, const std::string& group)
{
    if (ResourceMst* record = ResourceMstList::shared()->findResourceInGroup(fileName, group)) return record;
    MapResourceMstList* maps = MapResourceMstList::shared();
    for (std::size_t n = 0;; ++n) {
        MapResourceMst* record = maps->getObjectAt(n);
        if (record == nullptr) return nullptr;
        if (record->getFileName() == fileName) return record;
    }
}

std::string resolveVersionedSoundName(const std::string& fileName, const std::string& group)
{
    ResourceMstBase* record = findSoundResource(fileName, group);
    if (record == nullptr) return std::string();
    ResourceVersionListBase* versions = dynamic_cast<MapResourceMst*>(record) != nullptr
                                            ? static_cast<ResourceVersionListBase*>(ResourceMapVersionMstLocalizeList::shared())
                                            : static_cast<ResourceVersionListBase*>(ResourceVersionMstLocalizeList::shared());
    const ResourceVersionMstLocalizeBase* version = versions->getVersionRecord(record->getId());
    return ResourceMstBase::getVersionedFileName(record, version != nullptr ? version->getVersion("common_lang", "sd") : 0);
}

criatom::PlaybackId playSeById(int cueId)
{
    return VemraSoundPlayer::shared()->playSe(cueId);
}

void stopHolderPlayback(VemraSoundPlayer* holder, criatom::PlaybackId id)
{
    if (holder == nullptr || holder->getSecondChannel() == nullptr) return;
    holder->getSecondChannel()->stopPlayback(id);
}

criatom::PlaybackId playSeCue50()
{
    return VemraSoundPlayer::shared()->playSe(50);
}
