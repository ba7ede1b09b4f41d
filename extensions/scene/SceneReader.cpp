#include "extensions/scene/SceneReader.h"

#include "engine/CCComponent.h"
#include "engine/CCFileUtils.h"
#include "engine/CCNode.h"
#include "extensions/factory/ObjectFactory.h"
#include "extensions/json/JsonValueReader.h"
#include "extensions/scene/CCComRender.h"
#include "extensions/scene/SceneComponentData.h"
#include "extensions/scene/TriggerMng.h"

#include <algorithm>
#include <cctype>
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
    delete s_sharedSceneReader;
    s_sharedSceneReader = nullptr;
}

CCComponent* SceneReader::createComponent(const std::string& className)
{
    return ObjectFactory::sharedFactory()->createComponent(className);
}

CCNode* SceneReader::createNodeFromFile(const char* fileName, int attachMode)
{
    const std::string name = fileName != nullptr ? fileName : "";
    std::string extension = name.substr(std::min(name.size(), name.find_last_of('.')));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    if (extension != ".JSON") return nullptr;

    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    std::vector<unsigned char> bytes;
    files->readFileData(name.c_str(), bytes);
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (bytes.empty() || document.HasParseError()) return nullptr;
    m_attachMode = attachMode;
    m_filePath = files->fullPathForFilename(name.c_str());
    m_depth = 0;
    m_root = createObjectFromJson(document, nullptr, attachMode);
    TriggerMng::sharedTriggerMng()->parseJson(document);
    return m_root;
}

CCNode* SceneReader::createObjectFromJson(const rapidjson::Value& json, CCNode* parent, int attachMode)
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
        const char* entryClass = reader->getStringValue(entry, "classname", "");
        CCComponent* component = createComponent(entryClass);
        SceneComponentData data;
        data.json = &entry;
        data.filePath = m_filePath;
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

    if (parent != nullptr) {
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
    }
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
