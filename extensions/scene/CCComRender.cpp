#include "extensions/scene/CCComRender.h"

#include "engine/CCFileUtils.h"
#include "engine/CCNode.h"
#include "engine/platform/CCCommon.h"
#include "engine/particle_nodes/CCParticleSystemQuad.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "engine/tilemap_parallax_nodes/CCTMXTiledMap.h"
#include "extensions/armature/CCArmature.h"
#include "extensions/armature/animation/CCArmatureAnimation.h"
#include "extensions/armature/utils/CCArmatureDataManager.h"
#include "extensions/GUI/readers/GUIReader.h"
#include "extensions/GUI/widgets/TouchGroup.h"
#include "extensions/GUI/widgets/Widget.h"
#include "extensions/csb/BinaryLayoutLoader.h"
#include "extensions/csb/BinaryLayoutNode.h"
#include "extensions/factory/ObjectFactory.h"
#include "extensions/json/JsonValueReader.h"
#include "extensions/scene/SceneComponentData.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace engine::extension {

namespace {

const ObjectFactory::TypeEntry s_comRenderEntry("CCComRender", CCComRender::createInstance);

bool comRenderContains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// The armature action the component names, or empty.
std::string comRenderActionName(const SceneComponentData& record)
{
    if (!record.isBinary()) {
        const char* name = JsonValueReader::sharedJsonValueReader()->getStringValue(*record.json,
                                                                                    "selectedactionname", nullptr);
        return name != nullptr ? name : "";
    }
    if (record.node == nullptr || record.node->getChildCount() <= 6) return "";
    const char* name = record.node->getChildren(record.loader)[6].getValue(record.loader);
    return name != nullptr ? name : "";
}

// The extension of a path from its last ".", upper-cased.
std::string comRenderExtension(const std::string& path)
{
    std::string extension = path.substr(std::min(path.size(), path.find_last_of('.')));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return extension;
}

// The name of the first armature of a JSON armature file; empty when the file cannot be read,
// does not parse or names none.
std::string comRenderJsonArmatureName(const std::vector<unsigned char>& bytes, const std::string& path)
{
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (bytes.empty() || document.HasParseError()) {
        logMessage("read json file[%s] error!\n", path.c_str());
        return std::string();
    }
    JsonValueReader* reader = JsonValueReader::sharedJsonValueReader();
    const char* name = reader->getStringValue(reader->getValueFromArray(document, "armature_data", 0), "name", nullptr);
    return name != nullptr ? name : "";
}

// The child of a binary node with that name, or null.
BinaryLayoutNode* comRenderChildNamed(BinaryLayoutLoader* loader, BinaryLayoutNode* node, const char* name)
{
    for (int i = 0; node != nullptr && i < node->getChildCount(); ++i) {
        BinaryLayoutNode* child = &node->getChildren(loader)[i];
        if (std::strcmp(child->getName(loader), name) == 0) return child;
    }
    return nullptr;
}

// The name of the first armature of a binary armature file, or empty.
std::string comRenderBinaryArmatureName(const std::vector<unsigned char>& bytes)
{
    BinaryLayoutLoader loader;
    if (bytes.empty() || !loader.readBuffer(bytes.data(), bytes.size())) return std::string();
    BinaryLayoutNode* root = loader.getRootNode();
    if (root->getType(&loader) != kCsbObjectType) return std::string();
    BinaryLayoutNode* armatures = comRenderChildNamed(&loader, root, "armature_data");
    if (armatures == nullptr || armatures->getChildCount() == 0) return std::string();
    BinaryLayoutNode* name = comRenderChildNamed(&loader, armatures->getChildren(&loader), "name");
    return name != nullptr ? name->getValue(&loader) : "";
}

// The armature of an armature file (JSON or binary): registered with the data manager, made by
// the name of its first armature, playing the named action when there is one.
CCNode* comRenderArmature(const std::string& path, const std::string& action)
{
    const std::string extension = comRenderExtension(path);
    const bool json = extension == ".JSON" || extension == ".EXPORTJSON";
    if (!json && extension != ".CSB") return nullptr;
    std::vector<unsigned char> bytes;
    CCFileUtils::sharedFileUtils()->readFileData(path.c_str(), bytes);
    const std::string name = json ? comRenderJsonArmatureName(bytes, path) : comRenderBinaryArmatureName(bytes);
    if (name.empty()) return nullptr;
    CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(path.c_str());
    CCArmature* armature = CCArmature::create(name.c_str());
    if (armature == nullptr) return nullptr;
    if (!action.empty()) armature->getAnimation()->play(action.c_str(), -1, -1, -1, 10000);
    return armature;
}

// A touch group holding the widget tree of a layout file (JSON or binary).
CCNode* comRenderWidgets(const std::string& path)
{
    const std::string extension = comRenderExtension(path);
    GUIReader* reader = GUIReader::sharedGUIReader();
    ui::Widget* widget = nullptr;
    if (extension == ".JSON" || extension == ".EXPORTJSON") {
        widget = reader->loadWidgetFromJsonFile(path.c_str());
    } else if (extension == ".CSB") {
        widget = reader->loadWidgetFromBinaryFile(path.c_str());
    }
    if (widget == nullptr) return nullptr;
    ui::TouchGroup* group = ui::TouchGroup::create();
    if (group != nullptr) group->addWidget(widget);
    return group;
}

}  // namespace

CCComRender* CCComRender::create(CCNode* node, const char* name)
{
    auto* component = new CCComRender(node, name);
    if (!component->init()) {
        delete component;
        return nullptr;
    }
    component->autorelease();
    return component;
}

CCObject* CCComRender::createInstance()
{
    auto* component = new CCComRender();
    component->autorelease();
    return component;
}

CCComRender::CCComRender()
{
    m_name = "CCComRender";
}

CCComRender::CCComRender(CCNode* node, const char* name)
{
    m_name = name != nullptr ? name : "";
    setNode(node);
}

CCComRender::~CCComRender()
{
    setNode(nullptr);
}

void CCComRender::setNode(CCNode* node)
{
    if (node != nullptr) node->retain();
    if (m_render != nullptr) m_render->release();
    m_render = node;
}

void CCComRender::onEnter()
{
    if (m_owner != nullptr && m_render != nullptr && m_render->getParent() == nullptr) {
        m_owner->addChild(m_render);
    }
}

void CCComRender::onExit()
{
    if (m_owner != nullptr && m_render != nullptr && m_render->getParent() == m_owner) {
        m_owner->removeChild(m_render, true);
    }
}

bool CCComRender::serialize(void* data)
{
    const auto* record = static_cast<const SceneComponentData*>(data);
    if (record == nullptr) return false;
    const SceneComponentFields fields = record->readFields(4);
    if (!fields.hasClassName || (!record->isBinary() && !fields.hasFileData)) return false;
    if (!record->isBinary() && !fields.hasPath && fields.plistFile.empty()) return false;
    setName(fields.name.c_str());

    const std::string path = record->resolve(fields.path);
    const std::string& kind = fields.className;
    CCNode* node = nullptr;
    if (fields.resourceType == 0) {
        if (path.empty()) return false;
        if (kind == "CCSprite" && (comRenderContains(path, ".png") || comRenderContains(path, ".pvr.ccz"))) {
            node = CCSprite::create(path.c_str());
        } else if (kind == "CCTMXTiledMap" && comRenderContains(path, ".tmx")) {
            node = CCTMXTiledMap::create(path.c_str());
        } else if (kind == "CCParticleSystemQuad" && comRenderContains(path, ".plist")) {
            CCParticleSystemQuad* particles = CCParticleSystemQuad::create(path.c_str());
            if (particles != nullptr) particles->setPosition(CCPoint(0, 0));
            node = particles;
        } else if (kind == "CCArmature") {
            node = comRenderArmature(path, comRenderActionName(*record));
        } else if (kind == "GUIComponent") {
            node = comRenderWidgets(path);
        }
    } else if (fields.resourceType == 1 && kind == "CCSprite") {
        // The sheet's texture is the sheet's name with ".png" for ".plist"; the frame is named
        // by the path as the editor wrote it.
        const std::string sheet = record->resolve(fields.plistFile);
        const size_t cut = sheet.find(".plist");
        if (cut == std::string::npos) return false;
        const std::string texture = sheet.substr(0, cut) + ".png";
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet.c_str(), texture.c_str());
        CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->getSpriteFrameByName(fields.path.c_str());
        if (frame != nullptr) node = CCSprite::createWithSpriteFrame(frame);
    }
    if (node == nullptr) return false;
    setNode(node);
    return true;
}

}  // namespace engine::extension
