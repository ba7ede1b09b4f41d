#include "extensions/scene/CCComAudio.h"

#include "engine/audio/SimpleAudioEngine.h"
#include "extensions/factory/ObjectFactory.h"
#include "extensions/scene/SceneComponentData.h"

namespace engine::extension {

namespace {
const ObjectFactory::TypeEntry s_comAudioEntry("CCComAudio", CCComAudio::createInstance);

audio::SimpleAudioEngine* comAudioEngine()
{
    return audio::SimpleAudioEngine::sharedEngine();
}
}  // namespace

CCComAudio* CCComAudio::create()
{
    auto* component = new CCComAudio();
    if (!component->init()) {
        delete component;
        return nullptr;
    }
    component->autorelease();
    return component;
}

CCObject* CCComAudio::createInstance()
{
    return create();
}

CCComAudio::CCComAudio()
{
    m_name = "CCComAudio";
}

void CCComAudio::onExit()
{
    stopBackgroundMusic();
    stopAllEffects();
}

void CCComAudio::preloadBackgroundMusic(const char* file)
{
    comAudioEngine()->preloadBackgroundMusic(file);
    m_filePath = file != nullptr ? file : "";
    m_loop = false;
}

void CCComAudio::playBackgroundMusic()
{
    comAudioEngine()->playBackgroundMusic(m_filePath.c_str(), m_loop);
}

void CCComAudio::playBackgroundMusic(const char* file)
{
    comAudioEngine()->playBackgroundMusic(file, false);
}

void CCComAudio::playBackgroundMusic(const char* file, bool loop)
{
    comAudioEngine()->playBackgroundMusic(file, loop);
}

void CCComAudio::stopBackgroundMusic()
{
    comAudioEngine()->stopBackgroundMusic();
}

bool CCComAudio::isBackgroundMusicPlaying()
{
    return comAudioEngine()->isBackgroundMusicPlaying();
}

void CCComAudio::preloadEffect(const char* file)
{
    comAudioEngine()->preloadEffect(file);
    m_filePath = file != nullptr ? file : "";
    m_loop = false;
}

unsigned int CCComAudio::playEffect(const char* file, bool loop)
{
    return comAudioEngine()->playEffect(file, loop);
}

void CCComAudio::stopAllEffects()
{
    comAudioEngine()->stopAllEffects();
}

bool CCComAudio::serialize(void* data)
{
    const auto* record = static_cast<const SceneComponentData*>(data);
    if (record == nullptr) {
        return false;
    }
    const bool binary = record->isBinary();
    const SceneComponentFields fields = record->readFields(4);
    if ((!binary && (!fields.hasClassName || !fields.hasFileData || !fields.hasPath)) || fields.resourceType != 0) {
        return false;
    }
    setName(fields.name.c_str());
    // The binary form reports success for what the text form refuses: nothing to play.
    const bool nothing = binary;
    const std::string path = fields.path.empty() ? std::string() : record->resolve(fields.path);
    if (path.empty()) {
        return nothing;
    }
    if (fields.className == "CCBackgroundAudio") {
        preloadBackgroundMusic(path.c_str());
        m_loop = fields.loop != 0;
        playBackgroundMusic(path.c_str(), m_loop);
        return true;
    }
    if (fields.className == "CCComAudio") {
        preloadEffect(path.c_str());
        return true;
    }
    return nothing;
}

}  // namespace engine::extension
