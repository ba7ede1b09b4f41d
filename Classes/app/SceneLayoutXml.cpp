#include "Classes/app/SceneLayoutXml.h"

#include "Classes/app/GameScene.h"
#include "Classes/data/files/CriUtilFileLoader.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/data/text/LocalizationManager.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/BitmapLabelUtil.h"
#include "Classes/ui/DisplayResolutionManager.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayoutBuilders.h"
#include "Classes/ui/LayoutCache.h"
#include "Classes/ui/LayoutCacheList.h"
#include "Classes/ui/LayoutCacheUtil.h"
#include "Classes/ui/SpriteButton.h"
#include "Classes/ui/SpriteFunctions.h"
#include "Classes/ui/StringLabelList.h"
#include "Classes/util/LogSink.h"

#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCString.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"

#include <tinyxml2.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using tinyxml2::XMLElement;

namespace {

constexpr int kSceneLayoutSubHeaderLayer = 71;

struct SceneLayoutFontType {
    const char* name;
    const char* path;
};

const SceneLayoutFontType kSceneLayoutFontTypes[] = {
    {"FONT_TYPE_UNIT_NUM_12_WHITE", "font/unit_num12"},
    {"FONT_TYPE_UNIT_NUM_12_GREEN", "font/unit_num12_green"},
    {"FONT_TYPE_UNIT_NUM_12_RED", "font/unit_num12_red"},
    {"FONT_TYPE_UNIT_NUM_16_WHITE", "font/unit_num16"},
    {"FONT_TYPE_UNIT_NUM_18_WHITE", "font/unit_num18"},
    {"FONT_TYPE_UNIT_NUM_18_GREEN", "font/unit_num18_green"},
    {"FONT_TYPE_UNIT_NUM_18_RED", "font/unit_num18_red"},
    {"FONT_TYPE_UNIT_NUM_18_OUTLINE", "font/unit_num18_outline"},
    {"FONT_TYPE_UNIT_NUM_18_OUTLINE_RED", "font/unit_num18_outline_red"},
    {"FONT_TYPE_UNIT_NUM_24_WHITE", "font/unit_num24"},
    {"FONT_TYPE_COMMON_NUM_14_WHITE", "font/common_num14"},
    {"FONT_TYPE_COMMON_NUM_14_OUTLINE_WHITE", "font/common_num14_outline"},
    {"FONT_TYPE_COMMON_NUM_18_WHITE", "font/common_num18"},
    {"FONT_TYPE_COMMON_NUM_18_RED", "font/common_num18_red"},
    {"FONT_TYPE_COMMON_NUM_20_WHITE", "font/common_num20"},
    {"FONT_TYPE_COMMON_NUM_24_WHITE", "font/common_num24"},
    {"FONT_TYPE_COMMON_NUM_24_GRAY", "font/common_num24_gray"},
    {"FONT_TYPE_COMMON_NUM_24_BLUE", "font/common_num24_blue"},
    {"FONT_TYPE_COMMON_NUM_32_WHITE", "font/common_num32"},
    {"FONT_TYPE_COMMON_NUM_36_WHITE", "font/common_num36"},
    {"FONT_TYPE_BATTLE_DAMAGE", "font/battle_damage"},
    {"FONT_TYPE_BATTLE_RECOVER", "font/battle_recover"},
    {"FONT_TYPE_BATTLE_UNIT_NUM_14", "font/battle_unit_num14"},
    {"FONT_TYPE_BATTLE_UNIT_NUM_18", "font/battle_unit_num18"},
    {"FONT_TYPE_CAMPAIGN_TIME_NUM_16", "font/campaign_time_num16"},
    {"FONT_TYPE_CAMPAIGN_MULTI_NUM_16", "font/campaign_multi_num16"},
    {"FONT_TYPE_SYS_NUM_20", "font/sys_num20"},
    {"FONT_TYPE_BATTLE_NUM_34", "font/battle_num34"},
    {"FONT_TYPE_BATTLE_NUM_48", "font/battle_num48"},
    {"FONT_TYPE_BATTLE_CHAIN", "font/battle_chain"},
    {"FONT_TYPE_ITEMRARITY_NUM_16", "font/itemrarity_num16"},
    {"FONT_TYPE_BUNUS_NUM_32", "font/bonus_num32"},
    {"FONT_TYPE_CURSE_DEATH_TURN", "font/curse_death_turn"},
};
constexpr int kSceneLayoutFontTypeCount =
    static_cast<int>(sizeof(kSceneLayoutFontTypes) / sizeof(kSceneLayoutFontTypes[0]));

// The index of the font in the bitmap label table; 0 when it has none.
int sceneLayoutBitmapFontIndex(const std::string& path)
{
    for (int i = 0; i < BitmapLabelUtil::kFontCount; ++i)
        if (BitmapLabelUtil::getFontName(i) == path)
            return i;
    return 0;
}

std::string sceneLayoutText(const XMLElement* element, const char* name)
{
    const char* value = element->Attribute(name);
    return value ? value : "";
}

std::string sceneLayoutBatchName(const std::string& name)
{
    return DisplayResolutionManager::shared()->isHD() ? name + "_HD" : name;
}

engine::CCSpriteBatchNode* sceneLayoutBatch(GameScene& scene, const std::string& name)
{
    return dynamic_cast<engine::CCSpriteBatchNode*>(
        scene.getSceneBatchNodes()->objectForKey(sceneLayoutBatchName(name)));
}

// A sprite of the frame in the batch at (0, 0), anchor (0, 1), its own size; null when missing.
GameSprite* sceneLayoutButtonImage(GameScene& scene, const XMLElement* element)
{
    if (!element)
        return nullptr;
    engine::CCSpriteBatchNode* batch = sceneLayoutBatch(scene, sceneLayoutText(element, "spriteBatch"));
    const std::string frame = sceneLayoutText(element, "frameName");
    if (!batch || frame.empty())
        return nullptr;
    return addSpriteFromFrame(batch, frame, 0, engine::CCPoint(0, 1), 0, 0, -1, -1);
}

// The element's layout name; null after the diagnostic when it has none.
const char* sceneLayoutName(const XMLElement* element)
{
    const char* name = element->Attribute("layoutName");
    if (!name)
        SceneLayoutXml::reportSkipped("Missing 'layoutName' attribute");
    return name;
}

// The registry's entry of the name; null after the diagnostic when it is missing.
const LayoutCache* sceneLayoutEntry(const char* layoutName)
{
    const LayoutCache* entry = LayoutCacheList::shared()->getObject(layoutName);
    if (!entry)
        SceneLayoutXml::reportSkipped(std::string("Invalid layout name: ") + layoutName);
    return entry;
}

// The message key of a label element; null after the diagnostic when it has none.
const char* sceneLayoutTextKey(const XMLElement* element, const char* layoutName)
{
    const char* key = element->Attribute("text");
    if (!key)
        SceneLayoutXml::reportSkipped(std::string("Error parsing <") + element->Name() +
                                      ">. 'text' attribute is required: " + layoutName);
    return key;
}

} // namespace

bool readBoolAttribute(const XMLElement* element, const char* name, bool& value)
{
    return element->QueryBoolAttribute(name, &value) == tinyxml2::XML_SUCCESS;
}

int readIntAttribute(const XMLElement* element, const char* name, int defaultValue)
{
    int value = defaultValue;
    element->QueryIntAttribute(name, &value);
    return value;
}

float readFloatAttribute(const XMLElement* element, const char* name, float defaultValue)
{
    float value = defaultValue;
    element->QueryFloatAttribute(name, &value);
    return value;
}

// "x,y" over the default (a part that does not read keeps the default's); the default for null.
static engine::CCPoint sceneLayoutPoint(const char* text, const engine::CCPoint& defaultValue)
{
    engine::CCPoint point = defaultValue;
    if (text)
        std::sscanf(text, "%f,%f", &point.x, &point.y);
    return point;
}

engine::CCPoint readPointAttribute(const XMLElement* element, const char* name, const engine::CCPoint& defaultValue)
{
    return sceneLayoutPoint(element->Attribute(name), defaultValue);
}

engine::ccColor3B readColorAttribute(const XMLElement* element, const char* name,
                                     const engine::ccColor3B& defaultValue)
{
    const unsigned int packed = readXmlColor(element, name,
                                             defaultValue.r | (defaultValue.g << 8) | (defaultValue.b << 16));
    return engine::ccColor3B{static_cast<GLubyte>(packed & 0xFF), static_cast<GLubyte>((packed >> 8) & 0xFF),
                             static_cast<GLubyte>((packed >> 16) & 0xFF)};
}

unsigned int readXmlColor(const XMLElement* element, const char* name, unsigned int defaultValue)
{
    const char* text = element->Attribute(name);
    if (!text)
        return defaultValue;
    int parts[3] = {static_cast<int>(defaultValue & 0xFF), static_cast<int>((defaultValue >> 8) & 0xFF),
                    static_cast<int>((defaultValue >> 16) & 0xFF)};
    std::sscanf(text, "%d,%d,%d", &parts[0], &parts[1], &parts[2]);
    return (static_cast<unsigned int>(parts[0]) & 0xFF) | ((static_cast<unsigned int>(parts[1]) & 0xFF) << 8) |
           ((static_cast<unsigned int>(parts[2]) & 0xFF) << 16);
}

int touchSeCode(const char* name)
{
    static const struct {
        const char* name;
        int code;
    } kCodes[] = {{"SE_TYPE_BUY", -6}, {"SE_TYPE_SLIDE", -5}, {"SE_TYPE_CURSOR", -4}, {"SE_TYPE_CANCEL", -3},
                  {"SE_TYPE_OK", -2}};
    if (name)
        for (const auto& entry : kCodes)
            if (std::strcmp(entry.name, name) == 0)
                return entry.code;
    return -1;
}

int fontTypeIndex(const std::string& name)
{
    for (int i = 0; i < kSceneLayoutFontTypeCount; ++i)
        if (name == kSceneLayoutFontTypes[i].name)
            return i;
    return 0;
}

const char* fontTypePath(int index)
{
    if (index < 0 || index >= kSceneLayoutFontTypeCount)
        index = 0;
    return kSceneLayoutFontTypes[index].path;
}

void SceneLayoutXml::reportSkipped(const std::string& text)
{
    LogSink::write("Scene layout: " + text);
}

bool SceneLayoutXml::apply(GameScene& scene, const char* data, std::size_t size)
{
    if (!data || size == 0)
        return false;
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.Parse(data, size) != tinyxml2::XML_SUCCESS) {
        reportSkipped(std::string("unreadable file: ") + document.ErrorStr());
        return false;
    }
    const XMLElement* root = document.FirstChildElement("GameScene");
    if (!root)
        return false;
    scene.getSceneBatchNodes()->removeAllObjects();

    bool flag = false;
    if (readBoolAttribute(root, "enableHeader", flag = scene.isEnableHeader()))
        scene.setEnableHeader(flag);
    if (readBoolAttribute(root, "enableFooter", flag = scene.isEnableFooter()))
        scene.setEnableFooter(flag);
    if (readBoolAttribute(root, "pushSlideEnable", flag = scene.isPushSlideEnable()))
        scene.setPushSlideEnable(flag);
    if (readBoolAttribute(root, "workLayerSlideFlg", flag = scene.isWorkLayerSlide()))
        scene.setWorkLayerSlide(flag);
    if (readBoolAttribute(root, "subHeaderSlideFlg", flag = scene.isSubHeaderSlide()))
        scene.setSubHeaderSlide(flag);
    if (readBoolAttribute(root, "unbindOnExit", flag = scene.isPurgeOnExit()))
        scene.setPurgeOnExit(flag);

    for (const XMLElement* child = root->FirstChildElement(); child; child = child->NextSiblingElement())
        scene.readSceneElement(child);
    return true;
}

void SceneLayoutXml::readSceneElement(GameScene& scene, const XMLElement* element)
{
    const char* name = element->Name();
    if (std::strcmp(name, "SubHeader") == 0)
        scene.readSubHeaderElement(element);
    else if (std::strcmp(name, "Resources") == 0)
        readResourceElement(element);
    else if (std::strcmp(name, "SpriteBatch") == 0)
        readSpriteBatchElement(scene, element);
    else if (std::strcmp(name, "Layout") == 0)
        readLayoutElement(scene, element);
}

void SceneLayoutXml::readSubHeaderElement(GameScene& scene, const XMLElement* element)
{
    const std::string title = sceneLayoutText(element, "title");
    const float x = readFloatAttribute(element, "x", 0.0f);
    const float y = readFloatAttribute(element, "y", 151.0f);
    const int tag = readIntAttribute(element, "tag", -2000);
    bool withButton = true;
    bool withMask = false;
    readBoolAttribute(element, "isBtn", withButton);
    readBoolAttribute(element, "isMask", withMask);
    GameLayer::shared()->clearLayer(kSceneLayoutSubHeaderLayer, true);
    scene.createSubHeader(title, kSceneLayoutSubHeaderLayer, tag, withButton, withMask, x, y);
}

void SceneLayoutXml::readResourceElement(const XMLElement* element)
{
    for (const XMLElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (std::strcmp(child->Name(), "SpriteSheet") == 0) {
            const std::string plist = sceneLayoutText(child, "plist");
            const std::string texture = sceneLayoutText(child, "texture");
            if (isSafeResourceName(plist) && isSafeResourceName(texture))
                FileManager::shared()->addSpriteFrames(plist, texture);
            else
                reportSkipped("Invalid sprite sheet: " + plist);
        } else if (std::strcmp(child->Name(), "CpkBundle") == 0) {
            bindResourceCpk(sceneLayoutText(child, "group"));
        }
    }
}

void SceneLayoutXml::readSpriteBatchElement(GameScene& scene, const XMLElement* element)
{
    const std::string name = sceneLayoutText(element, "name");
    const std::string texture = sceneLayoutText(element, "texture");
    const int layerIndex = scene.getLayerIndex(readIntAttribute(element, "layer", 0));
    const int zOrder = readIntAttribute(element, "zOrder", 0);
    if (!isSafeResourceName(texture)) {
        reportSkipped("Invalid sprite batch texture: " + texture);
        return;
    }
    engine::CCSpriteBatchNode* batch =
        LayoutCacheUtil::getBatchNodeWithLoader(texture, CriUtilFileLoader::shared(), layerIndex, zOrder, 0);
    if (!batch) {
        reportSkipped("Invalid sprite batch texture: " + texture);
        return;
    }
    scene.getSceneBatchNodes()->setObjectForKey(batch, sceneLayoutBatchName(name));
}

void SceneLayoutXml::readLayoutElement(GameScene& scene, const XMLElement* element)
{
    const char* path = element->Attribute("path");
    const char* groupName = element->Attribute("groupName");
    if (!path || !groupName)
        return;
    const int layerIndex = scene.getLayerIndex(readIntAttribute(element, "layer", 0));
    bool resolutionDependent = true;
    readBoolAttribute(element, "displayResolutionDependent", resolutionDependent);

    if (resolutionDependent)
        scene.loadLayout(path);
    else
        scene.loadLayoutWithOffset(std::string(path) + ".csv", 0.0f, 0.0f, CriUtilFileLoader::shared());

    const std::string group = groupName;
    for (const XMLElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
        readLayoutChild(scene, child, group, layerIndex);
}

void SceneLayoutXml::readLayoutChildElement(GameScene& scene, const XMLElement* element,
                                            engine::CCDictionary* context)
{
    const auto* group = dynamic_cast<engine::CCString*>(context->objectForKey("groupName"));
    const auto* layer = dynamic_cast<engine::CCInteger*>(context->objectForKey("layer"));
    if (group && layer)
        readLayoutChild(scene, element, group->m_sString, layer->getValue());
}

void SceneLayoutXml::readLayoutChild(GameScene& scene, const XMLElement* element, const std::string& groupName,
                                     int layerIndex)
{
    const char* name = element->Name();
    engine::CCNode* node = nullptr;
    if (std::strcmp(name, "Sprite") == 0)
        node = readSpriteElement(scene, element, layerIndex);
    else if (std::strcmp(name, "Button") == 0)
        node = readButtonElement(scene, element, layerIndex);
    else if (std::strcmp(name, "Label") == 0)
        node = readLabelElement(element, layerIndex);
    else if (std::strcmp(name, "BitmapLabel") == 0)
        node = readBitmapLabelElement(element, layerIndex);
    if (node)
        scene.setObjectForCompositeKey(groupName, sceneLayoutText(element, "layoutName"), node);
}

namespace {

// The attributes a Sprite reads, found in one walk over the element's attributes (a scene file
// has hundreds of sprites, and each look-up by name walks the list again).
struct SceneLayoutSpriteAttributes {
    const char* layoutName = nullptr;
    const char* spriteBatch = nullptr;
    const char* texture = nullptr;
    const tinyxml2::XMLAttribute* zOrder = nullptr;
    const tinyxml2::XMLAttribute* layer = nullptr;
    const char* anchor = nullptr;
    const tinyxml2::XMLAttribute* flipX = nullptr;
    const tinyxml2::XMLAttribute* flipY = nullptr;
    const tinyxml2::XMLAttribute* tag = nullptr;

    explicit SceneLayoutSpriteAttributes(const XMLElement* element)
    {
        // The first of equal names counts, as with a look-up by name.
        for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a; a = a->Next()) {
            const char* name = a->Name();
            if (std::strcmp(name, "layoutName") == 0)
                keep(layoutName, a->Value());
            else if (std::strcmp(name, "spriteBatch") == 0)
                keep(spriteBatch, a->Value());
            else if (std::strcmp(name, "texture") == 0)
                keep(texture, a->Value());
            else if (std::strcmp(name, "zOrder") == 0)
                keep(zOrder, a);
            else if (std::strcmp(name, "layer") == 0)
                keep(layer, a);
            else if (std::strcmp(name, "anchor") == 0)
                keep(anchor, a->Value());
            else if (std::strcmp(name, "flipX") == 0)
                keep(flipX, a);
            else if (std::strcmp(name, "flipY") == 0)
                keep(flipY, a);
            else if (std::strcmp(name, "tag") == 0)
                keep(tag, a);
        }
    }
    template <class T>
    static void keep(T*& slot, T* value)
    {
        if (!slot)
            slot = value;
    }
    static int intOf(const tinyxml2::XMLAttribute* a, int defaultValue)
    {
        int value = defaultValue;
        if (a)
            a->QueryIntValue(&value);
        return value;
    }
    static bool boolOf(const tinyxml2::XMLAttribute* a)
    {
        bool value = false;
        if (a)
            a->QueryBoolValue(&value);
        return value;
    }
};

} // namespace

engine::CCNode* SceneLayoutXml::readSpriteElement(GameScene& scene, const XMLElement* element, int layerIndex)
{
    const SceneLayoutSpriteAttributes attributes(element);
    const char* layoutName = attributes.layoutName;
    if (!layoutName) {
        reportSkipped("Missing 'layoutName' attribute");
        return nullptr;
    }
    const char* batchName = attributes.spriteBatch;
    const char* texture = attributes.texture;
    if (!batchName && !texture) {
        reportSkipped("Either 'textureName' or 'spriteBatchName' must be valid");
        return nullptr;
    }
    const LayoutCache* entry = sceneLayoutEntry(layoutName);
    if (!entry)
        return nullptr;
    const int zOrder = SceneLayoutSpriteAttributes::intOf(attributes.zOrder, 0);
    if (attributes.layer)
        layerIndex = scene.getLayerIndex(SceneLayoutSpriteAttributes::intOf(attributes.layer, 0));

    engine::CCSprite* sprite = nullptr;
    if (batchName) {
        engine::CCSpriteBatchNode* batch = sceneLayoutBatch(scene, batchName);
        if (!batch) {
            reportSkipped(std::string("Invalid sprite batch: ") + batchName);
            return nullptr;
        }
        const engine::CCPoint anchor = sceneLayoutPoint(attributes.anchor, engine::CCPoint(0, 1));
        sprite = addSpriteFromFrame(batch, entry->getImageName(), zOrder, anchor, entry->getX(), entry->getY(),
                                    entry->getWidth(), entry->getHeight());
    } else {
        sprite = dynamic_cast<engine::CCSprite*>(addImageFromLayout(texture, entry, layerIndex, zOrder));
    }
    if (!sprite) {
        reportSkipped(std::string("Invalid sprite image: ") + layoutName);
        return nullptr;
    }
    sprite->setFlipX(SceneLayoutSpriteAttributes::boolOf(attributes.flipX));
    sprite->setFlipY(SceneLayoutSpriteAttributes::boolOf(attributes.flipY));
    if (attributes.tag)
        sprite->setTag(SceneLayoutSpriteAttributes::intOf(attributes.tag, 0));
    return sprite;
}

engine::CCNode* SceneLayoutXml::readButtonElement(GameScene& scene, const XMLElement* element, int layerIndex)
{
    const char* layoutName = sceneLayoutName(element);
    if (!layoutName)
        return nullptr;
    const XMLElement* idle = element->FirstChildElement("Idle");
    if (!idle) {
        reportSkipped(std::string("Invalid button layout. Missing <Idle> element: ") + layoutName);
        return nullptr;
    }
    const LayoutCache* entry = sceneLayoutEntry(layoutName);
    if (!entry)
        return nullptr;
    GameSprite* normal = sceneLayoutButtonImage(scene, idle);
    if (!normal) {
        reportSkipped(std::string("Invalid button image: ") + layoutName);
        return nullptr;
    }
    GameSprite* pressed = sceneLayoutButtonImage(scene, element->FirstChildElement("Pressed"));
    SpriteButton* button = scene.addLabeledSpriteButton(layerIndex, readIntAttribute(element, "tag", 0), normal,
                                                        nullptr, pressed, nullptr, 0, entry->getX(), entry->getY());
    if (!button)
        return nullptr;
    button->setZOrderAndAttach(readIntAttribute(element, "zOrder", 0));
    button->setSoundId(touchSeCode(element->Attribute("touchSe")));
    return button;
}

engine::CCNode* SceneLayoutXml::readLabelElement(const XMLElement* element, int layerIndex)
{
    const char* layoutName = sceneLayoutName(element);
    const char* textKey = layoutName ? sceneLayoutTextKey(element, layoutName) : nullptr;
    const LayoutCache* entry = textKey ? sceneLayoutEntry(layoutName) : nullptr;
    if (!entry)
        return nullptr;
    const char* language = LocalizationManager::shared()->getFontName();
    const char* fontName = element->Attribute("fontName");
    const std::string font = fontName ? fontName : (language ? language : "");
    const engine::ccColor3B color = readColorAttribute(element, "rgb", engine::ccColor3B{255, 255, 255});
    const int alignment = readIntAttribute(element, "textAlign", 5);
    const int zOrder = readIntAttribute(element, "zOrder", 0);
    const int lineSpace = readIntAttribute(element, "lineSpace", 0);
    const int fontSize = readIntAttribute(element, "fontSize", entry->getFontSize());
    bool autoNewLine = true;
    bool useShadow = true;
    readBoolAttribute(element, "autoNewLine", autoNewLine);
    readBoolAttribute(element, "useShadow", useShadow);
    const std::int64_t flags =
        static_cast<std::uint32_t>(lineSpace) | (static_cast<std::int64_t>(useShadow ? 1 : 0) << 32);
    return createStringLabelWithFont(layerIndex, TextManager::shared()->getText(textKey), font, color, alignment,
                                     fontSize, zOrder, autoNewLine ? 1 : 0, entry->getX(), entry->getY(),
                                     entry->getWidth(), entry->getHeight(), flags, 0);
}

engine::CCNode* SceneLayoutXml::readBitmapLabelElement(const XMLElement* element, int layerIndex)
{
    const char* layoutName = sceneLayoutName(element);
    const LayoutCache* entry = layoutName ? sceneLayoutEntry(layoutName) : nullptr;
    const char* textKey = entry ? sceneLayoutTextKey(element, layoutName) : nullptr;
    if (!textKey)
        return nullptr;
    const int font = sceneLayoutBitmapFontIndex(fontTypePath(fontTypeIndex(sceneLayoutText(element, "fontType"))));
    const int zOrder = readIntAttribute(element, "zOrder", 0);
    const engine::CCPoint anchor = readPointAttribute(element, "anchor", engine::CCPoint(0, 1));
    const float x = entry->getX() + entry->getWidth() * anchor.x;
    const float y = entry->getY() + entry->getHeight() * anchor.y;
    return createNumberLabel(font, layerIndex, TextManager::shared()->getText(textKey), anchor, zOrder, x, y, 1.0f);
}
