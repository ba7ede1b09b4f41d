#pragma once
// Loads exported armature files (XML, JSON or the binary container) into the armature data
// manager, at once or on one loading thread, and remembers which files were loaded so that a
// file is read once until it is removed.
//
// Background loads: the main thread queues a job; the loading thread reads the file and
// decodes it into new records, which it keeps with the job instead of touching the manager;
// a step scheduled on the director's scheduler takes one finished job a frame, adds its
// records to the manager, loads its sprite sheets and reports the progress to the caller.
// The manager is therefore changed on the main thread only. The loading thread reads the
// manager only to find the armature of an XML animation, under the add-data lock, which the
// main-thread step holds while it adds records.

#include "engine/CCObject.h"
#include "engine/CCScheduler.h"

#include <rapidjson/fwd.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <queue>
#include <string>
#include <thread>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}


namespace engine::extension {

class CCAnimationData;
class CCArmatureData;
class CCBaseData;
class CCBoneData;
class CCContourData;
class CCDisplayData;
class CCFrameData;
class CCMovementBoneData;
class CCMovementData;
class CCTextureData;
class BinaryLayoutLoader;
class BinaryLayoutNode;
class CsbArmatureFile;

enum ConfigType {
    kConfigTypeXml = 0,
    kConfigTypeJson = 1,
    kConfigTypeBinary = 2,
};

// One background job.
struct AsyncStruct {
    std::string filename;
    std::string fullPath;  // resolved on the main thread when queued; empty when not found
    std::string fileContent;
    ConfigType configType = kConfigTypeXml;
    std::string baseFilePath;
    CCObject* target = nullptr;  // retained while the job exists
    SEL_SCHEDULE selector = nullptr;
    bool autoLoadSpriteFile = false;
    std::string imagePath;
    std::string plistPath;
};

// The context of one file being decoded.
struct DataInfo {
    enum RecordKind { kArmatureRecord, kAnimationRecord, kTextureRecord };
    // A record decoded on the loading thread, added to the manager by the main-thread step.
    struct PendingRecord {
        RecordKind kind;
        std::string name;
        CCObject* record;  // one reference, given up when added
    };

    DataInfo() = default;
    ~DataInfo();
    DataInfo(const DataInfo&) = delete;
    DataInfo& operator=(const DataInfo&) = delete;

    AsyncStruct* asyncStruct = nullptr;
    std::queue<std::string> configFileQueue;
    float contentScale = 0.0f;
    std::string filename;
    std::string baseFilePath;
    // The file's resolved path: names read from the file resolve against it.
    std::string fullPath;
    float flashToolVersion = 0.0f;
    float studioVersion = 0.0f;
    std::vector<PendingRecord> pendingRecords;
};

class CCDataReaderHelper : public CCObject {
public:
    using JsonValue = rapidjson::Value;

    static CCDataReaderHelper* sharedDataReaderHelper();
    // Forgets every loaded path, stops and joins the loading thread (jobs already queued are
    // decoded first; unfinished results are dropped), and releases the shared reader.
    static void purge();

    ~CCDataReaderHelper() override;

    static void setPositionReadScale(float scale);
    static float getPositionReadScale();

    // Loads the file on the calling thread, unless it was loaded already.
    void addDataFromFile(const char* filePath);
    // Queues the file with the loading thread and returns at once; a path loaded already
    // reports its progress at once instead.
    void addDataFromFileAsync(const char* imagePath, const char* plistPath, const char* filePath, CCObject* target,
                              SEL_SCHEDULE selector);
    // The main-thread step: one finished file a call.
    void addDataAsyncCallBack(float dt);
    // Background files decoded and waiting for the main-thread step.
    std::size_t getFinishedFileCount();

    // Forgets the last entry equal to the path, so that the file can be loaded again.
    static void removeConfigFile(const std::string& configFile);
    static const std::vector<std::string>& getConfigFileList() { return s_configFileList; }

    // Held by the manager while it changes its armatures and by the loading thread while it
    // reads them (an XML animation's armature); recursive, as the manager's operations nest.
    static std::recursive_mutex& addDataMutex();

    // Decoders of whole files, by format.
    static void addDataFromCache(const std::string& content, DataInfo* dataInfo);
    static void addDataFromJsonCache(const std::string& content, DataInfo* dataInfo);
    static void addDataFromBinaryCache(const std::string& content, DataInfo* dataInfo);

    // XML records.
    static CCArmatureData* decodeArmature(tinyxml2::XMLElement* armatureXML, DataInfo* dataInfo);
    static CCBoneData* decodeBone(tinyxml2::XMLElement* boneXML, DataInfo* dataInfo);
    static CCDisplayData* decodeBoneDisplay(tinyxml2::XMLElement* displayXML, DataInfo* dataInfo);
    static CCAnimationData* decodeAnimation(tinyxml2::XMLElement* animationXML, DataInfo* dataInfo);
    static CCMovementData* decodeMovement(tinyxml2::XMLElement* movementXML, CCArmatureData* armatureData,
                                          DataInfo* dataInfo);
    static CCMovementBoneData* decodeMovementBone(tinyxml2::XMLElement* movBoneXml, tinyxml2::XMLElement* parentXml,
                                                  CCBoneData* boneData, DataInfo* dataInfo);
    static CCFrameData* decodeFrame(tinyxml2::XMLElement* frameXML, tinyxml2::XMLElement* parentFrameXml,
                                    CCBoneData* boneData, DataInfo* dataInfo);
    static CCTextureData* decodeTexture(tinyxml2::XMLElement* textureXML, DataInfo* dataInfo);
    static CCContourData* decodeContour(tinyxml2::XMLElement* contourXML);

    // JSON records.
    static CCArmatureData* decodeArmature(const JsonValue& json, DataInfo* dataInfo);
    static CCBoneData* decodeBone(const JsonValue& json, DataInfo* dataInfo);
    static CCDisplayData* decodeBoneDisplay(const JsonValue& json, DataInfo* dataInfo);
    static CCAnimationData* decodeAnimation(const JsonValue& json, DataInfo* dataInfo);
    static CCMovementData* decodeMovement(const JsonValue& json, DataInfo* dataInfo);
    static CCMovementBoneData* decodeMovementBone(const JsonValue& json, DataInfo* dataInfo);
    static CCFrameData* decodeFrame(const JsonValue& json, DataInfo* dataInfo);
    static CCTextureData* decodeTexture(const JsonValue& json);
    static CCContourData* decodeContour(const JsonValue& json);
    static void decodeNode(CCBaseData* node, const JsonValue& json, DataInfo* dataInfo);

    // Binary records.
    static CCArmatureData* decodeArmature(CsbArmatureFile& file, BinaryLayoutNode* node, DataInfo* dataInfo);
    static CCBoneData* decodeBone(CsbArmatureFile& file, BinaryLayoutNode* node, DataInfo* dataInfo);
    static CCDisplayData* decodeBoneDisplay(CsbArmatureFile& file, BinaryLayoutNode* node, DataInfo* dataInfo);
    static CCAnimationData* decodeAnimation(CsbArmatureFile& file, BinaryLayoutNode* node, DataInfo* dataInfo);
    static CCMovementData* decodeMovement(CsbArmatureFile& file, BinaryLayoutNode* node, DataInfo* dataInfo);
    static CCMovementBoneData* decodeMovementBone(CsbArmatureFile& file, BinaryLayoutNode* node, DataInfo* dataInfo);
    static CCFrameData* decodeFrame(CsbArmatureFile& file, BinaryLayoutNode* node, DataInfo* dataInfo);
    static CCTextureData* decodeTexture(CsbArmatureFile& file, BinaryLayoutNode* node);
    static CCContourData* decodeContour(CsbArmatureFile& file, BinaryLayoutNode* node);
    static void decodeNode(CCBaseData* node, CsbArmatureFile& file, BinaryLayoutNode* nodeRecord, DataInfo* dataInfo);
    static void decodeColor(CCBaseData* node, CsbArmatureFile& file, BinaryLayoutNode* colorNode);
    // Below version 1.1 the colour record is the node's first child, when that has children.
    static void decodeOldColor(CCBaseData* node, CsbArmatureFile& file, BinaryLayoutNode* nodeRecord);

    // Hands a decoded record on: to the manager for a load on the calling thread, to the job
    // for a background one. Gives up the caller's reference either way.
    static void addRecord(DataInfo* dataInfo, DataInfo::RecordKind kind, const std::string& name, CCObject* record);
    // The sheets a JSON or binary file lists: queued for a background load, loaded otherwise.
    static void addSheet(DataInfo* dataInfo, const std::string& sheetFile);
    // Closing steps of a JSON or binary track: frame IDs, unwrapped rotations, closing frame.
    static void finishTrack(CCMovementBoneData* track, DataInfo* dataInfo);
    // Unwraps the skews of a track's frames so that neighbours differ by at most half a turn.
    static void unwrapRotations(CCMovementBoneData* track);
    // Appends a copy of the last frame at the track's end.
    static void appendClosingFrame(CCMovementBoneData* track);
    // A particle display's file name from the file's "plist" text, beside the file; empty for a
    // text that is absolute or climbs with "..".
    static std::string particleFileName(DataInfo* dataInfo, const std::string& plist);

private:
    CCDataReaderHelper() = default;

    void loadingThreadMain();
    void stopLoadingThread();
    // Adds the job's records to the manager and loads its sheets (main thread).
    void finishAsyncFile(DataInfo* dataInfo);
    static bool isAutoLoadSpriteFile(DataInfo* dataInfo);
    static CCArmatureData* findArmature(DataInfo* dataInfo, const std::string& name);
    static void loadSheetOfFile(DataInfo* dataInfo, const std::string& sheetName, const char* configFilePath);

    static std::vector<std::string> s_configFileList;
    static float s_positionReadScale;

    unsigned m_asyncRefCount = 0;
    unsigned m_asyncRefTotalCount = 0;
    CCScheduler* m_scheduler = nullptr;  // retained while the main-thread step is scheduled

    std::thread m_loadingThread;
    std::deque<AsyncStruct*> m_asyncStructQueue;
    std::deque<DataInfo*> m_dataQueue;
    bool m_needQuit = false;

    // Guards the job queue and the quit flag; the loading thread sleeps on the condition
    // with it held while it re-checks the queue, so no job queued meanwhile is missed.
    std::mutex m_asyncStructQueueMutex;
    std::condition_variable m_sleepCondition;
    std::mutex m_dataInfoMutex;
    static std::mutex s_getFileMutex;
};

}  // namespace engine::extension
