#pragma once
// The process-wide store of armature, animation and texture definitions by name, with what
// each loaded file brought in, so that a file's definitions and sheets can be removed again.
// Loads armature files through the data reader, at once or on its loading thread.
//
// Main thread only. Background loads decode on the loading thread, but their records are
// added here by the reader's main-thread step, so nothing in the manager changes under a
// caller's feet.

#include "engine/CCDictionary.h"
#include "engine/CCObject.h"
#include "engine/CCScheduler.h"

#include <map>
#include <string>
#include <vector>

namespace engine::extension {

class CCAnimationData;
class CCArmatureData;
class CCTextureData;

struct RelativeData {
    std::vector<std::string> plistFiles;
    std::vector<std::string> armatures;
    std::vector<std::string> animations;
    std::vector<std::string> textures;
};

class CCArmatureDataManager : public CCObject {
public:
    static CCArmatureDataManager* sharedArmatureDataManager();
    // Tears down the sprite-sheet helper, then the data reader (its loaded-file list is emptied
    // even when neither it nor the manager exists), then the manager. Safe twice.
    static void destroyInstance();
    // The same teardown.
    static void purge();

    ~CCArmatureDataManager() override;

    virtual bool init();
    virtual void removeArmatureFileInfo(const char* configFilePath);

    void addArmatureData(const char* id, CCArmatureData* armatureData, const char* configFilePath = "");
    CCArmatureData* getArmatureData(const char* id);
    void removeArmatureData(const char* id);

    void addAnimationData(const char* id, CCAnimationData* animationData, const char* configFilePath = "");
    CCAnimationData* getAnimationData(const char* id);
    void removeAnimationData(const char* id);

    void addTextureData(const char* id, CCTextureData* textureData, const char* configFilePath = "");
    CCTextureData* getTextureData(const char* id);
    void removeTextureData(const char* id);

    // Loads the file at once; the sheets it lists are loaded with it.
    void addArmatureFileInfo(const char* configFilePath);
    // Loads the file at once, then the given sheet; sheets the file lists are not loaded.
    void addArmatureFileInfo(const char* imagePath, const char* plistPath, const char* configFilePath);
    // Queues the file with the loading thread; progress (0..1] goes to the selector on the
    // main thread, once per finished file.
    void addArmatureFileInfoAsync(const char* configFilePath, CCObject* target, SEL_SCHEDULE selector);
    void addArmatureFileInfoAsync(const char* imagePath, const char* plistPath, const char* configFilePath,
                                  CCObject* target, SEL_SCHEDULE selector);

    void addSpriteFrameFromFile(const char* plistPath, const char* imagePath, const char* configFilePath = "");

    bool isAutoLoadSpriteFile() const { return m_autoLoadSpriteFile; }

    void addRelativeData(const char* configFilePath);
    // Created empty when the path has none; never null.
    RelativeData* getRelativeData(const char* configFilePath);

    CCDictionary* getArmatureDatas() const { return m_armatureDatas; }
    CCDictionary* getAnimationDatas() const { return m_animationDatas; }
    CCDictionary* getTextureDatas() const { return m_textureDatas; }

private:
    CCArmatureDataManager() = default;

    CCDictionary* m_armatureDatas = nullptr;
    CCDictionary* m_animationDatas = nullptr;
    CCDictionary* m_textureDatas = nullptr;
    bool m_autoLoadSpriteFile = false;
    std::map<std::string, RelativeData> m_relativeDatas;
};

}  // namespace engine::extension
