#pragma once

// The process-wide cache of node-file animations: it reads the "action" member of a node
// file's JSON into an ActionTimeline, once per file name, and hands every user a clone of it
// (the cached action itself is never run). Key frames are made by one creator per frame type
// name (member operations of the cache). A file that cannot be read or parsed caches an empty action.

#include "engine/CCObject.h"
#include "extensions/timeline/FrameCreateCallFunc.h"

#include <rapidjson/document.h>

#include <map>
#include <string>

namespace studio::timeline {

class ActionTimeline;
class Timeline;

class ActionTimelineCache : public engine::CCObject {
public:
    /// The cache, made and initialised on first use.
    static ActionTimelineCache* sharedActionTimelineCache();
    /// Deletes the cache and every action in it; harmless without one.
    static void destroyInstance();

    ~ActionTimelineCache() override;

    /// Creates the tables and registers the creators of the twelve frame types.
    bool init();

    /// A clone (autoreleased) of the action cached under the file name, loaded first when absent.
    ActionTimeline* getActionClone(const std::string& fileName);
    /// The cached action of the file name, read from the file (through the file utilities) the
    /// first time. The cached object itself: run only clones of it.
    ActionTimeline* loadAnimationActionWithFile(const std::string& fileName);
    /// The cached action of the file name, parsed from the text the first time.
    ActionTimeline* loadAnimationActionWithContent(const std::string& fileName, const std::string& content);
    /// The same from a document already parsed (null for text that did not parse), so that a
    /// node file is parsed once for its nodes and its action.
    ActionTimeline* loadAnimationActionWithJson(const std::string& fileName, const rapidjson::Value* document);
    /// One timeline object; null when its "frameType" is missing or has no creator.
    Timeline* loadTimeline(const rapidjson::Value& json);

    /// Removes the cached action of the file name, so that the next load reads it again.
    void removeAction(const std::string& fileName);

private:
    ActionTimelineCache() = default;

    Frame* loadVisibleFrame(const rapidjson::Value& json);
    Frame* loadPositionFrame(const rapidjson::Value& json);
    Frame* loadScaleFrame(const rapidjson::Value& json);
    Frame* loadSkewFrame(const rapidjson::Value& json);
    Frame* loadRotationSkewFrame(const rapidjson::Value& json);
    Frame* loadRotationFrame(const rapidjson::Value& json);
    Frame* loadAnchorPointFrame(const rapidjson::Value& json);
    Frame* loadInnerActionFrame(const rapidjson::Value& json);
    Frame* loadColorFrame(const rapidjson::Value& json);
    Frame* loadTextureFrame(const rapidjson::Value& json);
    Frame* loadEventFrame(const rapidjson::Value& json);
    Frame* loadZOrderFrame(const rapidjson::Value& json);

    void registerFrameCreator(const char* frameType, SEL_FrameCreateFunc func);

    std::map<std::string, SEL_FrameCreateFunc> m_frameCreators;
    std::map<std::string, ActionTimeline*> m_animationActions;    // retained
    // The full path of the file being read, against which texture names resolve.
    std::string m_loadingFilePath;
};

}  // namespace studio::timeline
