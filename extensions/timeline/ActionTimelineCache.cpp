#include "extensions/timeline/ActionTimelineCache.h"

#include "engine/CCFileUtils.h"
#include "extensions/json/JsonValueReader.h"
#include "extensions/timeline/ActionTimeline.h"
#include "extensions/timeline/AnchorPointFrame.h"
#include "extensions/timeline/ColorFrame.h"
#include "extensions/timeline/EventFrame.h"
#include "extensions/timeline/InnerActionFrame.h"
#include "extensions/timeline/PositionFrame.h"
#include "extensions/timeline/RotationFrame.h"
#include "extensions/timeline/RotationSkewFrame.h"
#include "extensions/timeline/ScaleFrame.h"
#include "extensions/timeline/SkewFrame.h"
#include "extensions/timeline/TextureFrame.h"
#include "extensions/timeline/Timeline.h"
#include "extensions/timeline/VisibleFrame.h"
#include "extensions/timeline/ZOrderFrame.h"

#include <vector>

namespace studio::timeline {

using engine::extension::JsonValueReader;

namespace {

ActionTimelineCache* s_sharedActionTimelineCache = nullptr;

JsonValueReader* timelineCacheReader()
{
    return JsonValueReader::sharedJsonValueReader();
}

}  // namespace

// ---- The cache -------------------------------------------------------------------------------

ActionTimelineCache* ActionTimelineCache::sharedActionTimelineCache()
{
    if (s_sharedActionTimelineCache == nullptr) {
        s_sharedActionTimelineCache = new ActionTimelineCache();
        s_sharedActionTimelineCache->init();
    }
    return s_sharedActionTimelineCache;
}

void ActionTimelineCache::destroyInstance()
{
    ActionTimelineCache* cache = s_sharedActionTimelineCache;
    s_sharedActionTimelineCache = nullptr;
    delete cache;
}

ActionTimelineCache::~ActionTimelineCache()
{
    for (auto& entry : m_animationActions) {
        entry.second->release();
    }
    m_animationActions.clear();
}

void ActionTimelineCache::registerFrameCreator(const char* frameType, SEL_FrameCreateFunc func)
{
    // Member operations of the cache itself: a creator object retaining the cache as its
    // target would keep it alive in a cycle.
    m_frameCreators.emplace(frameType, func);
}

bool ActionTimelineCache::init()
{
    registerFrameCreator("VisibleFrame", static_cast<SEL_FrameCreateFunc>(&ActionTimelineCache::loadVisibleFrame));
    registerFrameCreator("PositionFrame", static_cast<SEL_FrameCreateFunc>(&ActionTimelineCache::loadPositionFrame));
    registerFrameCreator("ScaleFrame", static_cast<SEL_FrameCreateFunc>(&ActionTimelineCache::loadScaleFrame));
    registerFrameCreator("RotationFrame", static_cast<SEL_FrameCreateFunc>(&ActionTimelineCache::loadRotationFrame));
    registerFrameCreator("SkewFrame", static_cast<SEL_FrameCreateFunc>(&ActionTimelineCache::loadSkewFrame));
    registerFrameCreator("RotationSkewFrame",
                         static_cast<SEL_FrameCreateFunc>(&ActionTimelineCache::loadRotationSkewFrame));
    registerFrameCreator("AnchorFrame", static_cast<SEL_FrameCreateFunc>(&ActionTimelineCache::loadAnchorPointFrame));
    registerFrameCreator("InnerActionFrame",
                         static_cast<SEL_FrameCreateFunc>(&ActionTimelineCache::loadInnerActionFrame));
    registerFrameCreator("ColorFrame", static_cast<SEL_FrameCreateFunc>(&ActionTimelineCache::loadColorFrame));
    registerFrameCreator("TextureFrame", static_cast<SEL_FrameCreateFunc>(&ActionTimelineCache::loadTextureFrame));
    registerFrameCreator("EventFrame", static_cast<SEL_FrameCreateFunc>(&ActionTimelineCache::loadEventFrame));
    registerFrameCreator("ZOrderFrame", static_cast<SEL_FrameCreateFunc>(&ActionTimelineCache::loadZOrderFrame));
    return true;
}

ActionTimeline* ActionTimelineCache::getActionClone(const std::string& fileName)
{
    ActionTimeline* action = loadAnimationActionWithFile(fileName);
    return action != nullptr ? action->clone() : nullptr;
}

ActionTimeline* ActionTimelineCache::loadAnimationActionWithFile(const std::string& fileName)
{
    const auto cached = m_animationActions.find(fileName);
    if (cached != m_animationActions.end()) {
        return cached->second;
    }
    engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
    std::vector<unsigned char> bytes;
    files->readFileData(fileName.c_str(), bytes);  // an unreadable file leaves it empty
    m_loadingFilePath = files->fullPathForFilename(fileName.c_str());
    ActionTimeline* action =
        loadAnimationActionWithContent(fileName, std::string(bytes.begin(), bytes.end()));
    m_loadingFilePath.clear();
    return action;
}

ActionTimeline* ActionTimelineCache::loadAnimationActionWithContent(const std::string& fileName,
                                                                     const std::string& content)
{
    const auto cached = m_animationActions.find(fileName);
    if (cached != m_animationActions.end()) {
        return cached->second;
    }
    rapidjson::Document document;
    // Iterative parsing: nesting depth in a damaged file costs heap, not stack.
    document.Parse<rapidjson::kParseIterativeFlag>(content.data(), content.size());
    return loadAnimationActionWithJson(fileName, document.HasParseError() ? nullptr : &document);
}

ActionTimeline* ActionTimelineCache::loadAnimationActionWithJson(const std::string& fileName,
                                                                  const rapidjson::Value* document)
{
    const auto cached = m_animationActions.find(fileName);
    if (cached != m_animationActions.end()) {
        return cached->second;
    }
    const bool ownPath = m_loadingFilePath.empty();
    if (ownPath) {
        m_loadingFilePath = engine::CCFileUtils::sharedFileUtils()->fullPathForFilename(fileName.c_str());
    }

    ActionTimeline* action = ActionTimeline::create();
    if (document != nullptr) {
        JsonValueReader* reader = timelineCacheReader();
        const rapidjson::Value& json = reader->getSubValue(*document, "action");
        action->setDuration(reader->getIntValue(json, "duration", 0));
        action->setTimeSpeed(reader->getFloatValue(json, "speed", 1.0f));
        const int count = reader->getArrayCount(json, "timelines", 0);
        for (int i = 0; i < count; ++i) {
            if (Timeline* timeline = loadTimeline(reader->getValueFromArray(json, "timelines", i))) {
                action->addTimeline(timeline);
            }
        }
    }
    action->retain();
    m_animationActions[fileName] = action;
    if (ownPath) {
        m_loadingFilePath.clear();
    }
    return action;
}

void ActionTimelineCache::removeAction(const std::string& fileName)
{
    const auto cached = m_animationActions.find(fileName);
    if (cached != m_animationActions.end()) {
        cached->second->release();
        m_animationActions.erase(cached);
    }
}

Timeline* ActionTimelineCache::loadTimeline(const rapidjson::Value& json)
{
    JsonValueReader* reader = timelineCacheReader();
    const char* frameType = reader->getStringValue(json, "frameType", nullptr);
    if (frameType == nullptr) {
        return nullptr;
    }
    const auto creator = m_frameCreators.find(frameType);
    if (creator == m_frameCreators.end()) {
        return nullptr;
    }
    Timeline* timeline = Timeline::create();
    timeline->setActionTag(reader->getIntValue(json, "actionTag", 0));
    const int count = reader->getArrayCount(json, "frames", 0);
    for (int i = 0; i < count; ++i) {
        const rapidjson::Value& frameJson = reader->getValueFromArray(json, "frames", i);
        Frame* frame = (this->*(creator->second))(frameJson);
        frame->setFrameIndex(reader->getIntValue(frameJson, "frameIndex", 0));
        frame->setTween(reader->getBoolValue(frameJson, "tween", false));
        timeline->addFrame(frame);
    }
    return timeline;
}

// ---- Frame readers: the file's defaults override the kinds' own ---------------------------------

Frame* ActionTimelineCache::loadVisibleFrame(const rapidjson::Value& json)
{
    VisibleFrame* frame = VisibleFrame::create();
    frame->setVisible(timelineCacheReader()->getBoolValue(json, "value", false));
    return frame;
}

Frame* ActionTimelineCache::loadPositionFrame(const rapidjson::Value& json)
{
    PositionFrame* frame = PositionFrame::create();
    frame->setX(timelineCacheReader()->getFloatValue(json, "x", 0));
    frame->setY(timelineCacheReader()->getFloatValue(json, "y", 0));
    return frame;
}

Frame* ActionTimelineCache::loadScaleFrame(const rapidjson::Value& json)
{
    ScaleFrame* frame = ScaleFrame::create();
    frame->setScaleX(timelineCacheReader()->getFloatValue(json, "x", 0));
    frame->setScaleY(timelineCacheReader()->getFloatValue(json, "y", 0));
    return frame;
}

Frame* ActionTimelineCache::loadSkewFrame(const rapidjson::Value& json)
{
    SkewFrame* frame = SkewFrame::create();
    frame->setSkewX(timelineCacheReader()->getFloatValue(json, "x", 0));
    frame->setSkewY(timelineCacheReader()->getFloatValue(json, "y", 0));
    return frame;
}

Frame* ActionTimelineCache::loadRotationSkewFrame(const rapidjson::Value& json)
{
    RotationSkewFrame* frame = RotationSkewFrame::create();
    frame->setSkewX(timelineCacheReader()->getFloatValue(json, "x", 0));
    frame->setSkewY(timelineCacheReader()->getFloatValue(json, "y", 0));
    return frame;
}

Frame* ActionTimelineCache::loadRotationFrame(const rapidjson::Value& json)
{
    RotationFrame* frame = RotationFrame::create();
    frame->setRotation(timelineCacheReader()->getFloatValue(json, "rotation", 0));
    return frame;
}

Frame* ActionTimelineCache::loadAnchorPointFrame(const rapidjson::Value& json)
{
    AnchorPointFrame* frame = AnchorPointFrame::create();
    frame->setAnchorPoint(engine::CCPoint(timelineCacheReader()->getFloatValue(json, "x", 0),
                                          timelineCacheReader()->getFloatValue(json, "y", 0)));
    return frame;
}

Frame* ActionTimelineCache::loadInnerActionFrame(const rapidjson::Value& json)
{
    InnerActionFrame* frame = InnerActionFrame::create();
    frame->setInnerActionType(timelineCacheReader()->getIntValue(json, "innerActionType", 0));
    frame->setStartFrame(timelineCacheReader()->getIntValue(json, "startFrame", 0));
    return frame;
}

Frame* ActionTimelineCache::loadColorFrame(const rapidjson::Value& json)
{
    JsonValueReader* reader = timelineCacheReader();
    // Each value keeps its low byte.
    const auto byteOf = [reader, &json](const char* key) {
        return static_cast<uint8_t>(static_cast<unsigned int>(reader->getIntValue(json, key, 0)) & 0xFFu);
    };
    ColorFrame* frame = ColorFrame::create();
    frame->setAlpha(byteOf("alpha"));
    frame->setColor(engine::ccColor3B{byteOf("red"), byteOf("green"), byteOf("blue")});
    return frame;
}

Frame* ActionTimelineCache::loadTextureFrame(const rapidjson::Value& json)
{
    TextureFrame* frame = TextureFrame::create();
    const char* name = timelineCacheReader()->getStringValue(json, "value", nullptr);
    if (name != nullptr) {
        frame->setTextureName(name);
        // As an image file, the name counts only inside the resource roots, from the file's folder.
        frame->setTexturePath(engine::CCFileUtils::sharedFileUtils()->fullPathFromRelativeFileConfined(
            name, m_loadingFilePath.c_str()));
    }
    return frame;
}

Frame* ActionTimelineCache::loadEventFrame(const rapidjson::Value& json)
{
    EventFrame* frame = EventFrame::create();
    const char* event = timelineCacheReader()->getStringValue(json, "value", nullptr);
    if (event != nullptr) {
        frame->setEvent(event);
    }
    return frame;
}

Frame* ActionTimelineCache::loadZOrderFrame(const rapidjson::Value& json)
{
    ZOrderFrame* frame = ZOrderFrame::create();
    frame->setZOrder(timelineCacheReader()->getIntValue(json, "value", 0));
    return frame;
}

}  // namespace studio::timeline
