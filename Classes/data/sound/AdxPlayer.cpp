#include "Classes/data/sound/AdxPlayer.h"

#include "Classes/util/FileAccess.h"
#include "Classes/util/LogSink.h"

#include <algorithm>

std::uint16_t clampSoundMilliseconds(long long ms)
{
    return static_cast<std::uint16_t>(std::clamp<long long>(ms, 0, 0xFFFF));
}

AdxPlayer::AdxPlayer()
    : m_player(criatom::createPlayer())
{
}

AdxPlayer::~AdxPlayer()
{
    detachFader();
    releaseCueSheet(m_fileSheet);
    criatom::destroyPlayer(m_player);
}

criatom::PlaybackId AdxPlayer::play(criatom::CueSheetHn sheet, int cueId)
{
    if (!criatom::setCueId(m_player, sheet, cueId)) return criatom::kInvalidPlaybackId;
    return criatom::start(m_player);
}

void AdxPlayer::stop()
{
    criatom::stop(m_player);
}

criatom::PlaybackId AdxPlayer::playFileCue0(const std::string& path)
{
    const criatom::CueSheetHn sheet = loadCueSheet(this, path);
    if (sheet == 0) return criatom::kInvalidPlaybackId;
    releaseCueSheet(m_fileSheet);
    m_fileSheet = sheet;
    return play(sheet, 0);
}

void AdxPlayer::setFade(long long fadeOutMs, long long fadeInMs, long long fadeInOffsetMs)
{
    if (!m_faderAttached) m_faderAttached = criatom::attachFader(m_player);
    if (!m_faderAttached) return;
    criatom::setFadeOutTime(m_player, clampSoundMilliseconds(fadeOutMs));
    criatom::setFadeInTime(m_player, clampSoundMilliseconds(fadeInMs));
    criatom::setFadeInStartOffset(m_player, clampSoundMilliseconds(fadeInOffsetMs));
}

void AdxPlayer::detachFader()
{
    if (!m_faderAttached) return;
    criatom::detachFader(m_player);
    m_faderAttached = false;
}

void AdxPlayer::setVolume(float volume)
{
    criatom::setVolume(m_player, volume);
    criatom::updateAll(m_player);
}

float AdxPlayer::getVolume() const
{
    return criatom::getVolume(m_player);
}

void AdxPlayer::pause()
{
    criatom::pause(m_player, true);
}

void AdxPlayer::resume()
{
    criatom::pause(m_player, false);
}

void AdxPlayer::stopPlayback(criatom::PlaybackId id)
{
    criatom::stopPlayback(id);
}

void AdxPlayer::releaseCueSheet(criatom::CueSheetHn sheet)
{
    if (sheet != 0) criatom::releaseCueSheet(sheet);
}

bool AdxPlayer::hasCue(criatom::CueSheetHn sheet, int cueId)
{
    return criatom::findCue(sheet, cueId) != nullptr;
}

long long AdxPlayer::getPlaybackPosition() const
{
    return criatom::getPlaybackTime(m_player);
}

void AdxPlayer::clearStartParameter()
{
    setStartParameter(0);
}

void AdxPlayer::setStartParameter(long long value)
{
    criatom::setStartTime(m_player, value);
}

criatom::CueSheetHn loadCueSheet(AdxPlayer*, const std::string& path)
{
    return criatom::loadCueSheet(path, getFullPath("adx/Vemra_sound.acf"));
}

void logCueInfo(criatom::CueSheetHn sheet, int cueId)
{
    const criatom::CueEntry* cue = criatom::findCue(sheet, cueId);
    if (cue == nullptr) return;
    LogSink::write("CueId: " + std::to_string(cue->id) + ", CueName: " + cue->name + ", WaveId: " + cue->pcmFile);
}
