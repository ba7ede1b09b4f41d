#include "extensions/scene/SceneReader.h"

#include "engine/CCComponent.h"
#include "engine/CCFileUtils.h"
#include "engine/CCNode.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/platform/CCCommon.h"
#include "extensions/csb/BinaryLayoutLoader.h"
#include "extensions/csb/BinaryLayoutNode.h"
#include "extensions/factory/ObjectFactory.h"
#include "extensions/json/JsonValueReader.h"
#include "extensions/scene/CCComRender.h"
#include "extensions/scene/SceneComponentData.h"
#include "extensions/scene/TriggerMng.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace engine::extension {

namespace {

SceneReader* s_sharedSceneReader = nullptr;

// Game objects nested deeper than this are left out: a damaged file must not exhaust the stack.
constexpr int kSceneReaderMaxDepth = 128;

}  // namespace

SceneReader::SceneReader() = default;

SceneReader* SceneReader::sharedSceneReader()
{
    if (s_sharedSceneReader == nullptr) s_sharedSceneReader = new SceneReader();
    return s_sharedSceneReader;
}

void SceneReader::purge()
{
    TriggerMng::destroyInstance();
    audio::SimpleAudioEngine::end();
    delete s_sharedSceneReader;
    s_sharedSceneReader = nullptr;
}

CCComponent* SceneReader::createComponent(const std::string& className)
{
    return ObjectFactory::sharedFactory()->createComponent(className);
}

CCNode* SceneReader::createNodeFromFile(const char* fileName, SceneAttachMode attachMode)
{
    const std::string name = fileName != nullptr ? fileName : "";
    std::string extension = name.substr(std::min(name.size(), name.find_last_of('.')));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    if (extension != ".JSON" && extension != ".CSB") {
        logMessage("read json file extension [%s] error!\n", name.c_str());
        return nullptr;
    }

    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    std::vector<unsigned char> bytes;
    files->readFileData(name.c_str(), bytes);
    if (bytes.empty()) return nullptr;
    const std::string fullPath = files->fullPathForFilename(name.c_str());

    if (extension == ".CSB") {
        BinaryLayoutLoader loader;
        if (!loader.readBuffer(bytes.data(), bytes.size())) return nullptr;
        BinaryLayoutNode* root = loader.getRootNode();
        if (root->getType(&loader) != kCsbObjectType || root->getChildCount() == 0) return nullptr;
        m_attachMode = attachMode;
        m_filePath = fullPath;
        m_depth = 0;
        m_root = createRootFromBinary(&loader, attachMode);
        TriggerMng::sharedTriggerMng()->parseBinary(&loader, root);
        return m_root;
    }

    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (document.HasParseError()) return nullptr;
    m_attachMode = attachMode;
    m_filePath = fullPath;
    m_depth = 0;
    m_root = createObjectFromJson(document, nullptr, attachMode);
    TriggerMng::sharedTriggerMng()->parseJson(document);
    return m_root;
}

void SceneReader::readComponent(const std::string& className, SceneComponentData& data, CCComRender*& render,
                                std::vector<CCComponent*>& attach)
{
    CCComponent* component = createComponent(className);
    if (component != nullptr) {
        if (component->serialize(&data)) {
            if (auto* asRender = dynamic_cast<CCComRender*>(component)) {
                render = asRender;
            } else {
                attach.push_back(component);
            }
        } else {
            component = nullptr;  // autoreleased: dropped with the pool
        }
    }
    if (m_listener) m_listener(component, &data);
}

CCNode* SceneReader::placeObject(CCNode* parent, SceneAttachMode attachMode, CCComRender* render,
                                 std::vector<CCComponent*>& attach)
{
    CCNode* node = nullptr;
    if (attachMode != 0 && render != nullptr && render->getNode() != nullptr) {
        node = render->getNode();
        node->retain();
        render->setNode(nullptr);
        node->autorelease();
    } else {
        node = CCNode::create();
        if (render != nullptr) attach.push_back(render);
    }
    parent->addChild(node);
    return node;
}

CCNode* SceneReader::createObjectFromJson(const rapidjson::Value& json, CCNode* parent, SceneAttachMode attachMode)
{
    JsonValueReader* reader = JsonValueReader::sharedJsonValueReader();
    const char* className = reader->getStringValue(json, "classname", nullptr);
    if (className == nullptr || std::string(className) != "CCNode" || m_depth >= kSceneReaderMaxDepth) {
        return nullptr;
    }
    CCNode* node = parent == nullptr ? CCNode::create() : nullptr;

    CCComRender* render = nullptr;
    std::vector<CCComponent*> attach;
    const rapidjson::Value& components = reader->getSubValue(json, "components");
    const int count = reader->getArrayCount(json, "components", 0);
    for (int i = 0; i < count; ++i) {
        const rapidjson::Value& entry = reader->getElement(components, i);
        if (entry.IsNull()) break;
        SceneComponentData data;
        data.json = &entry;
        data.filePath = m_filePath;
        readComponent(reader->getStringValue(entry, "classname", ""), data, render, attach);
    }

    if (parent != nullptr) node = placeObject(parent, attachMode, render, attach);
    setPropertiesFromJson(json, node);
    for (CCComponent* component : attach) node->addComponent(component);

    ++m_depth;
    const rapidjson::Value& children = reader->getSubValue(json, "gameobjects");
    const int childCount = reader->getArrayCount(json, "gameobjects", 0);
    for (int i = 0; i < childCount; ++i) {
        const rapidjson::Value& child = reader->getElement(children, i);
        if (child.IsNull()) break;
        createObjectFromJson(child, node, attachMode);
    }
    --m_depth;
    return node;
}

namespace {

// The object's child at a fixed position, or null when it has fewer children.
BinaryLayoutNode* sceneReaderChildAt(BinaryLayoutLoader* loader, BinaryLayoutNode* object, int index)
{
    return index < object->getChildCount() ? &object->getChildren(loader)[index] : nullptr;
}

// The component list of an object: the child at the position when it is named "components".
BinaryLayoutNode* sceneReaderComponentList(BinaryLayoutLoader* loader, BinaryLayoutNode* object, int index)
{
    BinaryLayoutNode* list = sceneReaderChildAt(loader, object, index);
    return list != nullptr && std::strcmp(list->getName(loader), "components") == 0 ? list : nullptr;
}

// The editor's class name at child 1 of an object or component, when that child is so named.
const char* sceneReaderClassName(BinaryLayoutLoader* loader, BinaryLayoutNode* node)
{
    BinaryLayoutNode* child = sceneReaderChildAt(loader, node, 1);
    return child != nullptr && std::strcmp(child->getName(loader), "classname") == 0 ? child->getValue(loader)
                                                                                     : nullptr;
}

}  // namespace

void SceneReader::readBinaryComponents(BinaryLayoutLoader* loader, BinaryLayoutNode* list, CCComRender*& render,
                                       std::vector<CCComponent*>& attach)
{
    if (list == nullptr)
        return;
    for (int i = 0; i < list->getChildCount(); ++i) {
        BinaryLayoutNode* entry = &list->getChildren(loader)[i];
        SceneComponentData data;
        data.node = entry;
        data.loader = loader;
        data.filePath = m_filePath;
        const char* className = sceneReaderClassName(loader, entry);
        readComponent(className != nullptr ? className : "", data, render, attach);
    }
}

CCNode* SceneReader::createRootFromBinary(BinaryLayoutLoader* loader, SceneAttachMode attachMode)
{
    BinaryLayoutNode* root = loader->getRootNode();
    CCNode* node = CCNode::create();
    CCComRender* render = nullptr;  // the root's own render component is not used
    std::vector<CCComponent*> attach;
    readBinaryComponents(loader, sceneReaderComponentList(loader, root, 15), render, attach);
    setPropertiesFromBinary(loader, root, node);
    for (CCComponent* component : attach) node->addComponent(component);
    if (BinaryLayoutNode* objects = sceneReaderChildAt(loader, root, 11)) {
        for (int i = 0; i < objects->getChildCount(); ++i) {
            createObjectFromBinary(loader, &objects->getChildren(loader)[i], node, attachMode);
        }
    }
    return node;
}

CCNode* SceneReader::createObjectFromBinary(BinaryLayoutLoader* loader, BinaryLayoutNode* object, CCNode* parent, SceneAttachMode attachMode)
{
    if (loader == nullptr || object == nullptr || parent == nullptr || m_depth >= kSceneReaderMaxDepth) {
        return nullptr;
    }
    const char* className = sceneReaderClassName(loader, object);
    if (className == nullptr || std::strcmp(className, "CCNode") != 0) return nullptr;

    CCComRender* render = nullptr;
    std::vector<CCComponent*> attach;
    readBinaryComponents(loader, sceneReaderComponentList(loader, object, 13), render, attach);
    CCNode* node = placeObject(parent, attachMode, render, attach);
    setPropertiesFromBinary(loader, object, node);
    for (CCComponent* component : attach) node->addComponent(component);

    ++m_depth;
    if (BinaryLayoutNode* objects = sceneReaderChildAt(loader, object, 12)) {
        for (int i = 0; i < objects->getChildCount(); ++i) {
            createObjectFromBinary(loader, &objects->getChildren(loader)[i], node, attachMode);
        }
    }
    --m_depth;
    return node;
}

void SceneReader::setPropertiesFromBinary(BinaryLayoutLoader* loader, BinaryLayoutNode* object, CCNode* node)
{
    if (loader == nullptr || object == nullptr || node == nullptr) return;
    BinaryLayoutNode* children = object->getChildren(loader);
    for (int i = 0; i < object->getChildCount(); ++i) {
        const std::string key = children[i].getName(loader);
        const char* value = children[i].getValue(loader);
        const float number = static_cast<float>(std::strtod(value, nullptr));
        if (key == "x") {
            node->setPositionX(number);
        } else if (key == "y") {
            node->setPositionY(number);
        } else if (key == "visible") {
            node->setVisible(SceneComponentData::intOfText(value) != 0);
        } else if (key == "objecttag") {
            node->setTag(SceneComponentData::intOfText(value));
        } else if (key == "zorder") {
            node->setZOrder(SceneComponentData::intOfText(value));
        } else if (key == "scalex") {
            node->setScaleX(number);
        } else if (key == "scaley") {
            node->setScaleY(number);
        } else if (key == "rotation") {
            node->setRotation(number);
        }
    }
}

void SceneReader::setPropertiesFromJson(const rapidjson::Value& json, CCNode* node)
{
    JsonValueReader* reader = JsonValueReader::sharedJsonValueReader();
    node->setPosition(CCPoint(reader->getFloatValue(json, "x", 0), reader->getFloatValue(json, "y", 0)));
    node->setVisible(reader->getIntValue(json, "visible", 1) != 0);
    node->setTag(reader->getIntValue(json, "objecttag", -1));
    node->setZOrder(reader->getIntValue(json, "zorder", 0));
    node->setScaleX(reader->getFloatValue(json, "scalex", 1));
    node->setScaleY(reader->getFloatValue(json, "scaley", 1));
    node->setRotation(reader->getFloatValue(json, "rotation", 0));
}

}  // namespace engine::extension
