#include "extensions/GUI/readers/WidgetPropertiesReader0300.h"

#include "engine/CCDirector.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "extensions/GUI/frame_actions/ActionManager.h"
#include "extensions/GUI/readers/GUIReader.h"
#include "extensions/GUI/readers/WidgetReader.h"
#include "extensions/GUI/widgets/Button.h"
#include "extensions/GUI/widgets/CheckBox.h"
#include "extensions/GUI/widgets/ImageView.h"
#include "extensions/GUI/widgets/Label.h"
#include "extensions/GUI/widgets/LabelAtlas.h"
#include "extensions/GUI/widgets/LabelBMFont.h"
#include "extensions/GUI/widgets/ListView.h"
#include "extensions/GUI/widgets/LoadingBar.h"
#include "extensions/GUI/widgets/PageView.h"
#include "extensions/GUI/widgets/Slider.h"
#include "extensions/GUI/widgets/TextField.h"
#include "extensions/csb/CsbLoader.h"
#include "extensions/factory/ObjectFactory.h"
#include "extensions/json/JsonValueReader.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace engine::extension {

ui::Widget* WidgetPropertiesReader0300::createGUI(const std::string& className)
{
    std::string name = className;
    if (name == "Panel")
        name = "Layout";
    else if (name == "TextArea")
        name = "Label";
    else if (name == "TextButton")
        name = "Button";
    return dynamic_cast<ui::Widget*>(ObjectFactory::sharedFactory()->createObject(name));
}

std::string WidgetPropertiesReader0300::getWidgetReaderClassName(const std::string& className)
{
    std::string name = className;
    if (name == "Panel")
        name = "Layout";
    else if (name == "LabelArea")
        name = "Label";
    else if (name == "TextButton")
        name = "Button";
    return name + "Reader";
}

std::string WidgetPropertiesReader0300::getWidgetReaderClassName(ui::Widget* widget)
{
    if (!widget)
        return std::string();
    if (dynamic_cast<ui::Button*>(widget))
        return "ButtonReader";
    if (dynamic_cast<ui::CheckBox*>(widget))
        return "CheckBoxReader";
    if (dynamic_cast<ui::ImageView*>(widget))
        return "ImageViewReader";
    if (dynamic_cast<ui::LabelAtlas*>(widget))
        return "LabelAtlasReader";
    if (dynamic_cast<ui::LabelBMFont*>(widget))
        return "LabelBMFontReader";
    if (dynamic_cast<ui::Label*>(widget))
        return "LabelReader";
    if (dynamic_cast<ui::LoadingBar*>(widget))
        return "LoadingBarReader";
    if (dynamic_cast<ui::Slider*>(widget))
        return "SliderReader";
    if (dynamic_cast<ui::TextField*>(widget))
        return "TextFieldReader";
    if (dynamic_cast<ui::ListView*>(widget))
        return "ListViewReader";
    if (dynamic_cast<ui::PageView*>(widget))
        return "PageViewReader";
    if (dynamic_cast<ui::ScrollView*>(widget))
        return "ScrollViewReader";
    if (dynamic_cast<ui::Layout*>(widget))
        return "LayoutReader";
    return "WidgetReader";
}

WidgetReaderProtocol* WidgetPropertiesReader0300::createWidgetReaderProtocol(const std::string& readerName)
{
    return dynamic_cast<WidgetReaderProtocol*>(ObjectFactory::sharedFactory()->createObject(readerName));
}

void WidgetPropertiesReader0300::attachChild(ui::Widget* parent, ui::Widget* child)
{
    if (auto* pageView = dynamic_cast<ui::PageView*>(parent)) {
        if (auto* page = dynamic_cast<ui::Layout*>(child))
            pageView->addPage(page);
    } else if (auto* listView = dynamic_cast<ui::ListView*>(parent))
        listView->pushBackCustomItem(child);
    else
        parent->addChild(child);
}

namespace {

void WidgetPropertiesReader0300FinishRoot(ui::Widget* root, float width, float height)
{
    if (!root)
        return;
    const CCSize& size = root->getContentSize();
    if (std::fabs(size.width) <= 1.1920929e-7f && std::fabs(size.height) <= 1.1920929e-7f)
        root->setSize(CCSize(width, height));
}

}  // namespace

ui::Widget* WidgetPropertiesReader0300::createWidgetFromJson(const rapidjson::Value& document, const char* fileName)
{
    JsonValueReader* json = JsonValueReader::sharedJsonValueReader();
    GUIReader* gui = GUIReader::sharedGUIReader();
    const int textures = json->getArrayCount(document, "textures", 0);
    for (int i = 0; i < textures; ++i) {
        const std::string plist =
            gui->resolveLocalPath(json->getStringValueFromArray(document, "textures", i, ""));
        if (!plist.empty())
            CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(plist.c_str());
    }
    const float width = json->getFloatValue(document, "designWidth", 0);
    const float height = json->getFloatValue(document, "designHeight", 0);
    if (width <= 0 || height <= 0) {
        std::printf("Read design size error!\n");
        gui->setFileDesignSize(fileName, CCDirector::sharedDirector()->getWinSize());
    } else {
        gui->setFileDesignSize(fileName, CCSize(width, height));
    }
    ui::Widget* root = buildWidgetFromJson(json->getSubValue(document, "widgetTree"));
    WidgetPropertiesReader0300FinishRoot(root, width, height);
    if (root)
        ActionManager::sharedActionManager()->loadFromJson(fileName, json->getSubValue(document, "animation"), root);
    return root;
}

ui::Widget* WidgetPropertiesReader0300::buildWidgetFromJson(const rapidjson::Value& node)
{
    JsonValueReader* json = JsonValueReader::sharedJsonValueReader();
    if (!node.IsObject())
        return nullptr;
    const std::string className = json->getStringValue(node, "classname", "");
    ui::Widget* widget = createGUI(className);
    if (!widget)
        return nullptr;
    const rapidjson::Value& options = json->getSubValue(node, "options");
    if (WidgetReaderProtocol* reader = createWidgetReaderProtocol(getWidgetReaderClassName(className))) {
        reader->setPropsFromJsonDictionary(widget, options);
    } else if (WidgetReaderProtocol* fallback = createWidgetReaderProtocol(getWidgetReaderClassName(widget))) {
        fallback->setPropsFromJsonDictionary(widget, options);
        rapidjson::Document custom;
        const char* text = json->getStringValue(options, "customProperty", nullptr);
        if (text)
            custom.Parse(text);
        if (custom.HasParseError())
            custom.SetNull();
        GUIReader::sharedGUIReader()->applyCustomProps(className, widget, custom);
    }
    const int count = json->getArrayCount(node, "children", 0);
    for (int i = 0; i < count; ++i)
        if (ui::Widget* child = buildWidgetFromJson(json->getValueFromArray(node, "children", i)))
            attachChild(widget, child);
    return widget;
}

ui::Widget* WidgetPropertiesReader0300::createWidgetFromBinary(CsbLoader* loader, CsbNode* root, const char* fileName)
{
    GUIReader* gui = GUIReader::sharedGUIReader();
    float width = 0;
    float height = 0;
    ui::Widget* widget = nullptr;
    CsbNode* children = root->getChildren(loader);
    const int count = root->getChildCount();
    for (int i = 0; i < count; ++i) {
        CsbNode* child = &children[i];
        const std::string key = child->getName(loader);
        if (key == "textures") {
            CsbNode* items = child->getChildren(loader);
            for (int t = 0; t < child->getChildCount(); ++t) {
                const std::string plist = gui->resolveLocalPath(items[t].getValue(loader));
                if (!plist.empty())
                    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(plist.c_str());
            }
        } else if (key == "designWidth") {
            width = WidgetReader::valueToFloat(child->getValue(loader));
        } else if (key == "designHeight") {
            height = WidgetReader::valueToFloat(child->getValue(loader));
        } else if (key == "widgetTree" && !widget) {
            if (width <= 0 || height <= 0)
                gui->setFileDesignSize(fileName, CCDirector::sharedDirector()->getWinSize());
            else
                gui->setFileDesignSize(fileName, CCSize(width, height));
            if (child->getType(loader) == kCsbObjectType)
                widget = buildWidgetFromBinary(loader, child);
            // Only a layout root takes the design size.
            if (dynamic_cast<ui::Layout*>(widget))
                WidgetPropertiesReader0300FinishRoot(widget, width, height);
        }
    }
    if (widget)
        ActionManager::sharedActionManager()->loadFromBinary(fileName, widget, loader, root);
    return widget;
}

ui::Widget* WidgetPropertiesReader0300::buildWidgetFromBinary(CsbLoader* loader, CsbNode* node)
{
    ui::Widget* widget = nullptr;
    std::string className;
    CsbNode* options = nullptr;
    CsbNode* childrenNode = nullptr;
    CsbNode* items = node->getChildren(loader);
    for (int i = 0; i < node->getChildCount(); ++i) {
        const std::string key = items[i].getName(loader);
        if (key == "classname") {
            const char* value = items[i].getValue(loader);
            if (value && *value && !widget) {
                className = value;
                widget = createGUI(className);
            }
        } else if (key == "children") {
            childrenNode = &items[i];
        } else if (key == "options") {
            options = &items[i];
        }
    }
    if (!widget)
        return nullptr;
    if (WidgetReaderProtocol* reader = createWidgetReaderProtocol(getWidgetReaderClassName(className))) {
        reader->setPropsFromBinary(widget, loader, options);
    } else if (WidgetReaderProtocol* fallback = createWidgetReaderProtocol(getWidgetReaderClassName(widget))) {
        fallback->setPropsFromBinary(widget, loader, options);
        rapidjson::Document custom;
        if (options) {
            CsbNode* keys = options->getChildren(loader);
            for (int i = 0; i < options->getChildCount(); ++i)
                if (std::strcmp(keys[i].getName(loader), "customProperty") == 0) {
                    custom.Parse(keys[i].getValue(loader));
                    break;
                }
        }
        if (custom.HasParseError())
            custom.SetNull();
        GUIReader::sharedGUIReader()->applyCustomProps(className, widget, custom);
    }
    if (childrenNode && childrenNode->getType(loader) == kCsbArrayType) {
        CsbNode* kids = childrenNode->getChildren(loader);
        for (int i = 0; i < childrenNode->getChildCount(); ++i)
            if (kids[i].getType(loader) == kCsbObjectType)
                if (ui::Widget* child = buildWidgetFromBinary(loader, &kids[i]))
                    attachChild(widget, child);
    }
    return widget;
}

}  // namespace engine::extension
