#include "extensions/armature/utils/CCArmatureDataManager.h"

#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "extensions/armature/datas/CCDatas.h"
#include "extensions/armature/utils/CCDataReaderHelper.h"
#include "extensions/armature/utils/CCSpriteFrameCacheHelper.h"

namespace engine::extension {

namespace {

CCArmatureDataManager* s_sharedArmatureDataManager = nullptr;

const char* armatureManagerText(const char* text)
{
    return text != nullptr ? text : "";
}

}  // namespace

CCArmatureDataManager* CCArmatureDataManager::sharedArmatureDataManager()
{
    if (s_sharedArmatureDataManager == nullptr) {
        auto* manager = new CCArmatureDataManager();
        if (!manager->init()) {
            manager->release();
            return nullptr;
        }
        s_sharedArmatureDataManager = manager;
    }
    return s_sharedArmatureDataManager;
}

void CCArmatureDataManager::destroyInstance()
{
    CCSpriteFrameCacheHelper::purge();
    CCDataReaderHelper::purge();
    if (s_sharedArmatureDataManager != nullptr) {
        CCArmatureDataManager* manager = s_sharedArmatureDataManager;
        s_sharedArmatureDataManager = nullptr;
        manager->release();
    }
}

void CCArmatureDataManager::purge()
{
    destroyInstance();
}

CCArmatureDataManager::~CCArmatureDataManager()
{
    if (m_animationDatas != nullptr) m_animationDatas->removeAllObjects();
    if (m_armatureDatas != nullptr) m_armatureDatas->removeAllObjects();
    if (m_textureDatas != nullptr) m_textureDatas->removeAllObjects();
    m_relativeDatas.clear();
    CC_SAFE_RELEASE_NULL(m_animationDatas);
    CC_SAFE_RELEASE_NULL(m_armatureDatas);
    CC_SAFE_RELEASE_NULL(m_textureDatas);
}

bool CCArmatureDataManager::init()
{
    m_armatureDatas = new CCDictionary();
    m_animationDatas = new CCDictionary();
    m_textureDatas = new CCDictionary();
    return true;
}

// ---- Definitions -----------------------------------------------------------------------------

void CCArmatureDataManager::addArmatureData(const char* id, CCArmatureData* armatureData, const char* configFilePath)
{
    if (m_armatureDatas == nullptr || armatureData == nullptr) return;
    // The loading thread may be reading the armatures (XML animations find theirs here).
    std::lock_guard<std::recursive_mutex> lock(CCDataReaderHelper::addDataMutex());
    getRelativeData(configFilePath)->armatures.push_back(armatureManagerText(id));
    m_armatureDatas->setObjectForKey(armatureData, armatureManagerText(id));
}

CCArmatureData* CCArmatureDataManager::getArmatureData(const char* id)
{
    if (m_armatureDatas == nullptr) return nullptr;
    return static_cast<CCArmatureData*>(m_armatureDatas->objectForKey(armatureManagerText(id)));
}

void CCArmatureDataManager::removeArmatureData(const char* id)
{
    if (m_armatureDatas == nullptr) return;
    std::lock_guard<std::recursive_mutex> lock(CCDataReaderHelper::addDataMutex());
    m_armatureDatas->removeObjectForKey(armatureManagerText(id));
}

void CCArmatureDataManager::addAnimationData(const char* id, CCAnimationData* animationData,
                                             const char* configFilePath)
{
    if (m_animationDatas == nullptr || animationData == nullptr) return;
    getRelativeData(configFilePath)->animations.push_back(armatureManagerText(id));
    m_animationDatas->setObjectForKey(animationData, armatureManagerText(id));
}

CCAnimationData* CCArmatureDataManager::getAnimationData(const char* id)
{
    if (m_animationDatas == nullptr) return nullptr;
    return static_cast<CCAnimationData*>(m_animationDatas->objectForKey(armatureManagerText(id)));
}

void CCArmatureDataManager::removeAnimationData(const char* id)
{
    if (m_animationDatas != nullptr) m_animationDatas->removeObjectForKey(armatureManagerText(id));
}

void CCArmatureDataManager::addTextureData(const char* id, CCTextureData* textureData, const char* configFilePath)
{
    if (m_textureDatas == nullptr || textureData == nullptr) return;
    getRelativeData(configFilePath)->textures.push_back(armatureManagerText(id));
    m_textureDatas->setObjectForKey(textureData, armatureManagerText(id));
}

CCTextureData* CCArmatureDataManager::getTextureData(const char* id)
{
    if (m_textureDatas == nullptr) return nullptr;
    return static_cast<CCTextureData*>(m_textureDatas->objectForKey(armatureManagerText(id)));
}

void CCArmatureDataManager::removeTextureData(const char* id)
{
    if (m_textureDatas != nullptr) m_textureDatas->removeObjectForKey(armatureManagerText(id));
}

// ---- Files -----------------------------------------------------------------------------------

void CCArmatureDataManager::addArmatureFileInfo(const char* configFilePath)
{
    addRelativeData(configFilePath);
    m_autoLoadSpriteFile = true;
    CCDataReaderHelper::sharedDataReaderHelper()->addDataFromFile(armatureManagerText(configFilePath));
}

void CCArmatureDataManager::addArmatureFileInfo(const char* imagePath, const char* plistPath,
                                                const char* configFilePath)
{
    addRelativeData(configFilePath);
    m_autoLoadSpriteFile = false;
    CCDataReaderHelper::sharedDataReaderHelper()->addDataFromFile(armatureManagerText(configFilePath));
    addSpriteFrameFromFile(plistPath, imagePath, configFilePath);
}

void CCArmatureDataManager::addArmatureFileInfoAsync(const char* configFilePath, CCObject* target,
                                                     SEL_SCHEDULE selector)
{
    addRelativeData(configFilePath);
    m_autoLoadSpriteFile = true;
    CCDataReaderHelper::sharedDataReaderHelper()->addDataFromFileAsync("", "", armatureManagerText(configFilePath), target,
                                                                       selector);
}

void CCArmatureDataManager::addArmatureFileInfoAsync(const char* imagePath, const char* plistPath,
                                                     const char* configFilePath, CCObject* target,
                                                     SEL_SCHEDULE selector)
{
    addRelativeData(configFilePath);
    m_autoLoadSpriteFile = false;
    CCDataReaderHelper::sharedDataReaderHelper()->addDataFromFileAsync(
        armatureManagerText(imagePath), armatureManagerText(plistPath), armatureManagerText(configFilePath), target, selector);
}

void CCArmatureDataManager::addSpriteFrameFromFile(const char* plistPath, const char* imagePath,
                                                   const char* configFilePath)
{
    getRelativeData(configFilePath)->plistFiles.push_back(armatureManagerText(plistPath));
    CCSpriteFrameCacheHelper::sharedSpriteFrameCacheHelper()->addSpriteFrameFromFile(armatureManagerText(plistPath),
                                                                                     armatureManagerText(imagePath));
}

void CCArmatureDataManager::removeArmatureFileInfo(const char* configFilePath)
{
    const std::string path = armatureManagerText(configFilePath);
    // A copy: the lists are walked while the entry is erased below.
    const RelativeData data = *getRelativeData(path.c_str());
    for (const std::string& name : data.armatures) removeArmatureData(name.c_str());
    for (const std::string& name : data.animations) removeAnimationData(name.c_str());
    for (const std::string& name : data.textures) removeTextureData(name.c_str());
    for (const std::string& plist : data.plistFiles)
        CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile(plist.c_str());
    m_relativeDatas.erase(path);
    CCDataReaderHelper::removeConfigFile(path);
}

void CCArmatureDataManager::addRelativeData(const char* configFilePath)
{
    m_relativeDatas.emplace(armatureManagerText(configFilePath), RelativeData());
}

RelativeData* CCArmatureDataManager::getRelativeData(const char* configFilePath)
{
    return &m_relativeDatas[armatureManagerText(configFilePath)];
}

}  // namespace engine::extension
