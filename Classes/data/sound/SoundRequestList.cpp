#include "Classes/data/sound/SoundRequestList.h"

#include "Classes/data/sound/VemraSoundPlayer.h"
#include "engine/CCArray.h"

#include <vector>

namespace {
SoundRequestList* g_soundRequests = nullptr;
}

SoundRequestList* SoundRequestList::shared()
{
    if (g_soundRequests == nullptr) g_soundRequests = new SoundRequestList();
    return g_soundRequests;
}

void SoundRequestList::purgeShared()
{
    if (g_soundRequests == nullptr) return;
    g_soundRequests->release();
    g_soundRequests = nullptr;
}

SoundRequestList::SoundRequestList()
{
    m_requests = engine::CCArray::create();
    m_requests->retain();
}

SoundRequestList::~SoundRequestList()
{
    m_requests->release();
}

SoundRequest* SoundRequestList::addRequest(const std::string& name, int bgmMode, int target, int kind, int delay,
                                           bool storedFlag, int fadeOutDelay, int fadeTime, int startParameter)
{
    if (name == VemraSoundPlayer::shared()->getLastBgmName()) return nullptr;
    for (unsigned int i = 0; i < m_requests->count(); ++i) {
        auto* queued = static_cast<SoundRequest*>(m_requests->objectAtIndex(i));
        if (queued->getName() == name && queued->getDelay() == delay) return nullptr;
    }
    SoundRequest* request = SoundRequest::create();
    request->setName(name);
    request->setBgmMode(bgmMode);
    request->setTarget(target);
    request->setKind(kind);
    request->setDelay(delay);
    request->setStoredFlag(storedFlag);
    request->setFadeOutDelay(fadeOutDelay);
    request->setFadeTime(fadeTime);
    request->setStartParameter(startParameter);
    m_requests->addObject(request);
    return request;
}

SoundRequest* SoundRequestList::addEffectRequest(int target, int cueId, int delay, bool storedFlag)
{
    return addRequest(std::to_string(cueId), 2, target, SoundRequest::kEffect, delay, storedFlag);
}

SoundRequest* SoundRequestList::addSecondChannelRequest(int target, int cueId, int delay, bool storedFlag)
{
    return addRequest(std::to_string(cueId), 2, target, SoundRequest::kSecondEffect, delay, storedFlag);
}

SoundRequest* SoundRequestList::addBgmKeepingCurrent(const std::string& name, int fadeOutDelay, int fadeTime, int delay,
                                                     int startParameter)
{
    return addRequest(name, 1, 1, SoundRequest::kBgm, delay, true, fadeOutDelay, fadeTime, startParameter);
}

SoundRequest* SoundRequestList::addBgm(const std::string& name, int fadeOutDelay, int fadeTime, int delay,
                                       int startParameter)
{
    return addRequest(name, 2, 1, SoundRequest::kBgm, delay, false, fadeOutDelay, fadeTime, startParameter);
}

void SoundRequestList::process()
{
    // The pass runs over the requests queued before it, each kept alive while it runs.
    std::vector<SoundRequest*> pass;
    for (unsigned int i = 0; i < m_requests->count(); ++i) {
        pass.push_back(static_cast<SoundRequest*>(m_requests->objectAtIndex(i)));
        pass.back()->retain();
    }
    for (SoundRequest* request : pass) {
        if (!request->isHeld()) request->run();
        request->release();
    }
    for (unsigned int i = m_requests->count(); i-- > 0;) {
        auto* request = static_cast<SoundRequest*>(m_requests->objectAtIndex(i));
        if (!request->isPending()) m_requests->removeObjectAtIndex(i);
    }
}

void SoundRequestList::clear()
{
    m_requests->removeAllObjects();
}
