#include "extensions/GUI/readers/WidgetPropertiesReader0300.h"

#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "extensions/GUI/frame_actions/ActionManager.h"
#include "extensions/GUI/readers/GUIReader.h"
#include "extensions/GUI/readers/WidgetReader.h"
#include "extensions/GUI/widgets/ListView.h"
#include "extensions/GUI/widgets/PageView.h"
#include "extensions/csb/BinaryLayoutLoader.h"
#include "extensions/json/JsonValueReader.h"

#include <cstring>

namespace engine::extension {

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

ui::Widget* WidgetPropertiesReader0300::buildWidgetFromJson(const rapidjson::Value& node)
{
    TreeLevel level(m_treeDepth);
    if (level.isTooDeep())
        return nullptr;
    JsonValueReader* json = JsonValueReader::sharedJsonValueReader();
    if (!node.IsObject())
        return nullptr;
    WidgetClassFunctions& type = widgetClassFunctions(json->getStringValue(node, "classname", ""));
    const std::string& className = type.className;
    ui::Widget* widget = type.createWidget();
    if (!widget)
        return nullptr;
    const rapidjson::Value& options = json->getSubValue(node, "options");
    if (WidgetReaderProtocol* reader = type.createReader()) {
        applyReaderPropsFromJson(reader, widget, options);
    } else if (WidgetReaderProtocol* fallback = createWidgetReaderProtocol(getWidgetReaderClassName(widget))) {
        applyReaderPropsFromJson(fallback, widget, options);
        rapidjson::Document custom;
        const char* text = json->getStringValue(options, "customProperty", nullptr);
        if (text)
            custom.Parse<rapidjson::kParseIterativeFlag>(text);
        if (custom.HasParseError())
            custom.SetNull();
        applyCustomPropsFromJson(className, widget, custom);
    }
    const int count = json->getArrayCount(node, "children", 0);
    for (int i = 0; i < count; ++i)
        if (ui::Widget* child = buildWidgetFromJson(json->getValueFromArray(node, "children", i)))
            attachChild(widget, child);
    return widget;
}

ui::Widget* WidgetPropertiesReader0300::createWidgetFromBinary(BinaryLayoutLoader* loader, BinaryLayoutNode* root, const char* fileName)
{
    GUIReader* gui = GUIReader::sharedGUIReader();
    m_filePath = directoryOf(CCFileUtils::sharedFileUtils()->fullPathForFilename(fileName ? fileName : ""));
    float width = 0;
    float height = 0;
    ui::Widget* widget = nullptr;
    BinaryLayoutNode* animation = nullptr;
    BinaryLayoutNode* children = root->getChildren(loader);
    const int count = root->getChildCount();
    for (int i = 0; i < count; ++i) {
        BinaryLayoutNode* child = &children[i];
        const std::string key = child->getName(loader);
        if (key == "textures") {
            BinaryLayoutNode* items = child->getChildren(loader);
            for (int t = 0; t < child->getChildCount(); ++t)
                preloadTextures(items[t].getValue(loader));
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
                sizeZeroRoot(widget, width, height);
        } else if (key == "animation" && !animation) {
            animation = child;
        }
    }
    if (animation)
        ActionManager::sharedActionManager()->loadFromBinary(fileName, widget, loader, animation);
    return widget;
}

ui::Widget* WidgetPropertiesReader0300::buildWidgetFromBinary(BinaryLayoutLoader* loader, BinaryLayoutNode* node)
{
    TreeLevel level(m_treeDepth);
    if (level.isTooDeep())
        return nullptr;
    ui::Widget* widget = nullptr;
    WidgetClassFunctions* type = nullptr;
    BinaryLayoutNode* options = nullptr;
    BinaryLayoutNode* childrenNode = nullptr;
    BinaryLayoutNode* items = node->getChildren(loader);
    for (int i = 0; i < node->getChildCount(); ++i) {
        const char* key = items[i].getName(loader);
        if (std::strcmp(key, "classname") == 0) {
            const char* value = items[i].getValue(loader);
            if (value && *value && !widget) {
                type = &widgetClassFunctions(value);
                widget = type->createWidget();
            }
        } else if (std::strcmp(key, "children") == 0) {
            childrenNode = &items[i];
        } else if (std::strcmp(key, "options") == 0) {
            options = &items[i];
        }
    }
    if (!widget)
        return nullptr;
    const std::string& className = type->className;
    if (WidgetReaderProtocol* reader = type->createReader()) {
        applyReaderPropsFromBinary(reader, widget, loader, options);
    } else if (WidgetReaderProtocol* fallback = createWidgetReaderProtocol(getWidgetReaderClassName(widget))) {
        applyReaderPropsFromBinary(fallback, widget, loader, options);
        rapidjson::Document custom;
        if (options) {
            BinaryLayoutNode* keys = options->getChildren(loader);
            for (int i = 0; i < options->getChildCount(); ++i)
                if (std::strcmp(keys[i].getName(loader), "customProperty") == 0) {
                    custom.Parse<rapidjson::kParseIterativeFlag>(keys[i].getValue(loader));
                    break;
                }
        }
        if (custom.HasParseError())
            custom.SetNull();
        applyCustomPropsFromJson(className, widget, custom);
    }
    if (childrenNode && childrenNode->getType(loader) == kCsbArrayType) {
        BinaryLayoutNode* kids = childrenNode->getChildren(loader);
        for (int i = 0; i < childrenNode->getChildCount(); ++i)
            if (kids[i].getType(loader) == kCsbObjectType)
                if (ui::Widget* child = buildWidgetFromBinary(loader, &kids[i]))
                    attachChild(widget, child);
    }
    return widget;
}

void WidgetPropertiesReader0300::applyReaderPropsFromJson(WidgetReaderProtocol* reader, ui::Widget* widget,
                                                          const rapidjson::Value& options)
{
    reader->setPropsFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader0300::applyCustomPropsFromJson(const std::string& className, ui::Widget* widget,
                                                          const rapidjson::Value& customProperties)
{
    GUIReader::sharedGUIReader()->applyCustomProps(className, widget, customProperties);
}

void WidgetPropertiesReader0300::applyReaderPropsFromBinary(WidgetReaderProtocol* reader, ui::Widget* widget,
                                                            BinaryLayoutLoader* loader, BinaryLayoutNode* options)
{
    reader->setPropsFromBinary(widget, loader, options);
}

}  // namespace engine::extension
