#include "extensions/timeline/NodeReader.h"

#include "engine/CCFileUtils.h"
#include "engine/CCNode.h"
#include "engine/CCNodeRGBA.h"
#include "engine/CCRGBAProtocol.h"
#include "engine/ccTypes.h"
#include "engine/particle_nodes/CCParticleSystemQuad.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "extensions/GUI/readers/GUIReader.h"
#include "extensions/GUI/readers/WidgetPropertiesReader0300.h"
#include "extensions/GUI/widgets/TouchGroup.h"
#include "extensions/GUI/widgets/Widget.h"
#include "extensions/json/JsonValueReader.h"
#include "extensions/timeline/ActionTimelineCache.h"
#include "extensions/timeline/TimelineActionData.h"

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

using engine::CCNode;
using engine::extension::JsonValueReader;

namespace studio::timeline {

namespace {

NodeReader* s_sharedNodeReader = nullptr;

// Node trees deeper than this are cut there: a damaged file's nesting must not exhaust the stack.
constexpr int kNodeReaderMaxDepth = 128;

JsonValueReader* nodeReaderJson()
{
    return JsonValueReader::sharedJsonValueReader();
}

// How deep a widget object's "children" nest, counted without recursion and given up once past
// the limit: the widget reader builds them recursively.
int nodeReaderWidgetDepth(const rapidjson::Value& widget, int limit)
{
    std::vector<std::pair<const rapidjson::Value*, int>> pending{{&widget, 1}};
    int deepest = 0;
    while (!pending.empty() && deepest <= limit) {
        const auto [value, depth] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, depth);
        if (!value->IsObject()) continue;
        const auto children = value->FindMember("children");
        if (children == value->MemberEnd() || !children->value.IsArray()) continue;
        for (const rapidjson::Value& child : children->value.GetArray()) pending.emplace_back(&child, depth + 1);
    }
    return deepest;
}

}  // namespace

NodeReader* NodeReader::sharedNodeReader()
{
    if (s_sharedNodeReader == nullptr) {
        s_sharedNodeReader = new NodeReader();
        s_sharedNodeReader->registerNodeCreators();
    }
    return s_sharedNodeReader;
}

void NodeReader::destroyInstance()
{
    if (s_sharedNodeReader != nullptr) {
        s_sharedNodeReader->release();
        s_sharedNodeReader = nullptr;
    }
}

NodeReader::~NodeReader() = default;

void NodeReader::registerNodeCreators()
{
    // Member operations of the reader itself: a creator object retaining the reader as its
    // target would keep it alive in a cycle.
    const auto plain = static_cast<SEL_NodeCreateFunc>(&NodeReader::createPlainNode);
    const auto sprite = static_cast<SEL_NodeCreateFunc>(&NodeReader::createSpriteNode);
    const auto particle = static_cast<SEL_NodeCreateFunc>(&NodeReader::createParticleNode);
    const auto widget = static_cast<SEL_NodeCreateFunc>(&NodeReader::createWidgetNode);
    m_nodeCreators["Node"] = plain;
    m_nodeCreators["Sprite"] = sprite;
    m_nodeCreators["Particle"] = particle;
    for (const char* name : {"Button", "CheckBox", "ImageView", "LabelAtlas", "LabelBMFont", "Text",
                             "LoadingBar", "Slider", "Layout", "ScrollView", "ListView", "PageView",
                             "Widget", "Panel", "Label", "TextField"}) {
        m_nodeCreators[name] = widget;
    }
}

bool NodeReader::isWidgetClassName(const std::string& className)
{
    static const char* const kWidgetNames[] = {"Button", "CheckBox", "ImageView", "LabelAtlas",
                                               "LabelBMFont", "LoadingBar", "TextField", "Slider",
                                               "Layout", "ScrollView", "ListView", "PageView",
                                               "Widget", "Panel", "Label"};
    return std::any_of(std::begin(kWidgetNames), std::end(kWidgetNames),
                       [&](const char* name) { return className == name; });
}

std::string NodeReader::resolveName(const char* name) const
{
    return engine::CCFileUtils::sharedFileUtils()->fullPathFromRelativeFileConfined(name, m_filePath.c_str());
}

CCNode* NodeReader::createNodeFromFile(const std::string& fileName)
{
    engine::extension::GUIReader* widgets = engine::extension::GUIReader::sharedGUIReader();
    if (m_recordFilePath) {
        const size_t slash = fileName.find_last_of('/');
        m_filePath = slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
        widgets->setFilePathFromFullPath(engine::CCFileUtils::sharedFileUtils()->fullPathForFilename(fileName.c_str()));
    } else {
        m_filePath.clear();
        widgets->setFilePathFromFullPath(std::string());
    }
    return readNodeFile(fileName);
}

CCNode* NodeReader::readNodeFile(const std::string& fileName)
{
    if (std::find(m_openFiles.begin(), m_openFiles.end(), fileName) != m_openFiles.end()) {
        return nullptr;  // a file inside itself
    }
    std::vector<unsigned char> bytes;
    engine::CCFileUtils::sharedFileUtils()->readFileData(fileName.c_str(), bytes);
    // Parsed once: the nodes and the file's action both read this document.
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const rapidjson::Value* parsed = document.HasParseError() ? nullptr : &document;
    m_openFiles.push_back(fileName);
    CCNode* root = parsed != nullptr ? readNodeContent(document) : nullptr;
    m_openFiles.pop_back();
    ActionTimelineCache::sharedActionTimelineCache()->loadAnimationActionWithJson(fileName, parsed);
    return root;
}

CCNode* NodeReader::readNodeContent(const rapidjson::Value& document)
{
    JsonValueReader* reader = nodeReaderJson();
    const int sheets = reader->getArrayCount(document, "textures", 0);
    for (int i = 0; i < sheets; ++i) {
        const std::string plist = resolveName(reader->getStringValueFromArray(document, "textures", i, nullptr));
        const std::string png = resolveName(reader->getStringValueFromArray(document, "texturesPng", i, nullptr));
        if (!plist.empty() && !png.empty()) {
            engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(plist.c_str(), png.c_str());
        }
    }
    return buildNode(reader->getSubValue(document, "nodeTree"), nullptr);
}

CCNode* NodeReader::buildNode(const rapidjson::Value& json, CCNode* parent)
{
    JsonValueReader* reader = nodeReaderJson();
    const std::string className = reader->getStringValue(json, "classname", "");
    const auto creator = m_nodeCreators.find(className);
    if (creator == m_nodeCreators.end() || m_depth >= kNodeReaderMaxDepth) {
        return nullptr;
    }
    ++m_depth;
    m_creatingClassName = className;
    CCNode* node = (this->*creator->second)(isWidgetClassName(className) ? json
                                                                          : reader->getSubValue(json, "options"));
    if (node == nullptr) {
        --m_depth;
        return nullptr;
    }
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(node)) {
        --m_depth;
        if (parent == nullptr) {
            return widget;
        }
        engine::ui::TouchGroup* group = engine::ui::TouchGroup::create();
        group->setZOrder(widget->getZOrder());
        group->addWidget(widget);
        parent->addChild(group);
        return widget;
    }
    const int count = reader->getArrayCount(json, "children", 0);
    for (int i = 0; i < count; ++i) {
        CCNode* child = buildNode(reader->getElement(reader->getSubValue(json, "children"), i), node);
        if (child != nullptr && child->getParent() == nullptr) {
            node->addChild(child);
        }
    }
    --m_depth;
    return node;
}

void NodeReader::applyNodeProperties(CCNode* node, const rapidjson::Value& json)
{
    JsonValueReader* reader = nodeReaderJson();
    const float x = reader->getFloatValue(json, "x", 0.0f);
    const float y = reader->getFloatValue(json, "y", 0.0f);
    if (x != 0.0f || y != 0.0f) node->setPosition(engine::CCPoint(x, y));
    const float scaleX = reader->getFloatValue(json, "scaleX", 1.0f);
    if (scaleX != 1.0f) node->setScaleX(scaleX);
    const float scaleY = reader->getFloatValue(json, "scaleY", 1.0f);
    if (scaleY != 1.0f) node->setScaleY(scaleY);
    const float rotation = reader->getFloatValue(json, "rotation", 0.0f);
    if (rotation != 0.0f) node->setRotation(rotation);
    // The editor writes one rotation-skew value; it turns both axes.
    const float rotationSkew = reader->getFloatValue(json, "rotationSkewX", 0.0f);
    if (rotationSkew != 0.0f) {
        node->setRotationX(rotationSkew);
        node->setRotationY(rotationSkew);
    }
    const float skewX = reader->getFloatValue(json, "skewX", 0.0f);
    if (skewX != 0.0f) node->setSkewX(skewX);
    const float skewY = reader->getFloatValue(json, "skewY", 0.0f);
    if (skewY != 0.0f) node->setSkewY(skewY);
    const float anchorX = reader->getFloatValue(json, "anchorPointX", 0.5f);
    const float anchorY = reader->getFloatValue(json, "anchorPointY", 0.5f);
    if (anchorX != 0.5f || anchorY != 0.5f) node->setAnchorPoint(engine::CCPoint(anchorX, anchorY));
    const int zOrder = reader->getIntValue(json, "ZOrder", 0);
    if (zOrder != 0) node->setZOrder(zOrder);
    if (!reader->getBoolValue(json, "visible", false)) node->setVisible(false);
    if (auto* rgba = dynamic_cast<engine::CCRGBAProtocol*>(node)) {
        const int opacity = reader->getIntValue(json, "opacity", 255);
        if (opacity != 255) rgba->setOpacity(static_cast<uint8_t>(opacity & 0xff));
        const int red = reader->getIntValue(json, "colorR", 255);
        const int green = reader->getIntValue(json, "colorG", 255);
        const int blue = reader->getIntValue(json, "colorB", 255);
        if (red != 255 || green != 255 || blue != 255) {
            rgba->setColor(engine::ccc3(static_cast<uint8_t>(red & 0xff), static_cast<uint8_t>(green & 0xff),
                                        static_cast<uint8_t>(blue & 0xff)));
        }
    }
    node->setTag(reader->getIntValue(json, "tag", 0));
    node->setUserObject(TimelineActionData::create(reader->getIntValue(json, "actionTag", 0)));
}

CCNode* NodeReader::createPlainNode(const rapidjson::Value& options)
{
    CCNode* node = nullptr;
    const char* fileName = nodeReaderJson()->getStringValue(options, "fileName", nullptr);
    if (fileName != nullptr) {
        // The nested file is named relative to this one; it must stay inside the roots.
        if (resolveName(fileName).empty()) return nullptr;
        const std::string nested = std::filesystem::path(m_filePath + fileName).lexically_normal().string();
        node = createNodeFromFile(nested);
    } else {
        auto* rgba = new engine::CCNodeRGBA();
        rgba->init();
        rgba->autorelease();
        node = rgba;
    }
    if (node != nullptr) applyNodeProperties(node, options);
    return node;
}

CCNode* NodeReader::createSpriteNode(const rapidjson::Value& options)
{
    JsonValueReader* reader = nodeReaderJson();
    const char* fileName = reader->getStringValue(options, "fileName", nullptr);
    engine::CCSprite* sprite = nullptr;
    if (fileName == nullptr) {
        sprite = engine::CCSprite::create();
    } else if (engine::CCSpriteFrame* frame =
                   engine::CCSpriteFrameCache::sharedSpriteFrameCache()->getSpriteFrameByName(fileName)) {
        sprite = engine::CCSprite::createWithSpriteFrame(frame);
    } else {
        const std::string path = resolveName(fileName);
        if (!path.empty()) sprite = engine::CCSprite::create(path.c_str());
    }
    if (sprite == nullptr) return nullptr;
    applyNodeProperties(sprite, options);
    if (reader->getBoolValue(options, "flipX", false)) sprite->setFlipX(true);
    if (reader->getBoolValue(options, "flipY", false)) sprite->setFlipY(true);
    return sprite;
}

CCNode* NodeReader::createParticleNode(const rapidjson::Value& options)
{
    const std::string path = resolveName(nodeReaderJson()->getStringValue(options, "plistFile", nullptr));
    if (path.empty()) return nullptr;
    CCNode* particles = engine::CCParticleSystemQuad::create(path.c_str());
    if (particles != nullptr) applyNodeProperties(particles, options);
    return particles;
}

CCNode* NodeReader::createWidgetNode(const rapidjson::Value& json)
{
    engine::extension::WidgetPropertiesReader0300 widgetReader;
    engine::ui::Widget* widget = nullptr;
    if (isWidgetClassName(m_creatingClassName)) {
        const int room = kNodeReaderMaxDepth - m_depth;
        if (nodeReaderWidgetDepth(json, room) > room) return nullptr;
        widget = widgetReader.buildWidgetFromJson(json);
    } else {
        // A "Text" node is handed only its options: they describe a label widget.
        rapidjson::Document node(rapidjson::kObjectType);
        rapidjson::Value options;
        options.CopyFrom(json, node.GetAllocator());
        node.AddMember("classname", "Label", node.GetAllocator());
        node.AddMember("options", options, node.GetAllocator());
        widget = widgetReader.buildWidgetFromJson(node);
    }
    if (widget != nullptr) applyNodeProperties(widget, json);
    return widget;
}

}  // namespace studio::timeline
