#include "extensions/GUI/readers/ButtonReader.h"

#include "extensions/GUI/widgets/Button.h"
#include "extensions/csb/BinaryLayoutLoader.h"
#include "extensions/json/JsonValueReader.h"

#include <string>

namespace engine::extension {

namespace {
ButtonReader* g_instanceOfButtonReader = nullptr;
}

ButtonReader* ButtonReader::getInstance()
{
    if (!g_instanceOfButtonReader)
        g_instanceOfButtonReader = new ButtonReader();
    return g_instanceOfButtonReader;
}

void ButtonReader::destroyInstance()
{
    if (g_instanceOfButtonReader)
        g_instanceOfButtonReader->release();
    g_instanceOfButtonReader = nullptr;
}

CCObject* ButtonReader::createInstance() { return getInstance(); }

void ButtonReader::setPropsFromJsonDictionary(ui::Widget* widget, const rapidjson::Value& options)
{
    const JsonMemberIndex index(options);
    setPropsFromJsonIndex(widget, index);
    if (auto* button = dynamic_cast<ui::Button*>(widget)) {
        const bool scale9 = index.getBoolValue("scale9Enable", false);
        button->setScale9Enabled(scale9);
        loadJsonResource(index, "normalData", [button](const char* n, int t) { button->loadTextureNormal(n, t); });
        loadJsonResource(index, "pressedData", [button](const char* n, int t) { button->loadTexturePressed(n, t); });
        loadJsonResource(index, "disabledData", [button](const char* n, int t) { button->loadTextureDisabled(n, t); });
        if (scale9) {
            button->setCapInsets(CCRect(index.getFloatValue("capInsetsX", 0),
                                        index.getFloatValue("capInsetsY", 0),
                                        index.getFloatValue("capInsetsWidth", 0),
                                        index.getFloatValue("capInsetsHeight", 0)));
            if (index.hasMember("scale9Width") && index.hasMember("scale9Height"))
                button->setSize(CCSize(index.getFloatValue("scale9Width", 0),
                                       index.getFloatValue("scale9Height", 0)));
        }
        const rapidjson::Value& text = index.getSubValue("text");
        if (text.IsString())
            button->setTitleText(text.GetString());
        button->setTitleColor(ccc3(static_cast<uint8_t>(index.getIntValue("textColorR", 255)),
                                   static_cast<uint8_t>(index.getIntValue("textColorG", 255)),
                                   static_cast<uint8_t>(index.getIntValue("textColorB", 255))));
        button->setTitleFontSize(index.getFloatValue("fontSize", 14));
        button->setTitleFontName(index.getStringValue("fontName", "微软雅黑"));
    }
    setColorPropsFromJsonIndex(widget, index);
}

void ButtonReader::setPropsFromBinary(ui::Widget* widget, BinaryLayoutLoader* loader, BinaryLayoutNode* options)
{
    WidgetReader::setPropsFromBinary(widget, loader, options);
    auto* button = dynamic_cast<ui::Button*>(widget);
    if (!button) {
        readCommonBinaryPass(widget, loader, options);
        return;
    }
    beginBinaryProps(widget);
    float insets[4] = {0, 0, 0, 0};
    float scale9Size[2] = {0, 0};
    int titleColour[3] = {255, 255, 255};
    BinaryLayoutNode* children = options ? options->getChildren(loader) : nullptr;
    const int count = options ? options->getChildCount() : 0;
    for (int i = 0; i < count; ++i) {
        BinaryLayoutNode* child = &children[i];
        if (setCommonBinaryProp(widget, loader, child))
            continue;
        const std::string key = child->getName(loader);
        const std::string value = child->getValue(loader);
        if (key == "scale9Enable")
            button->setScale9Enabled(valueToBool(value));
        else if (key == "normalData")
            loadBinaryResource(loader, child, [button](const char* n, int t) { button->loadTextureNormal(n, t); });
        else if (key == "pressedData")
            loadBinaryResource(loader, child, [button](const char* n, int t) { button->loadTexturePressed(n, t); });
        else if (key == "disabledData")
            loadBinaryResource(loader, child, [button](const char* n, int t) { button->loadTextureDisabled(n, t); });
        else if (key == "text")
            button->setTitleText(value);
        else if (key == "capInsetsX")
            insets[0] = valueToFloat(value);
        else if (key == "capInsetsY")
            insets[1] = valueToFloat(value);
        else if (key == "capInsetsWidth")
            insets[2] = valueToFloat(value);
        else if (key == "capInsetsHeight")
            insets[3] = valueToFloat(value);
        else if (key == "scale9Width")
            scale9Size[0] = valueToFloat(value);
        else if (key == "scale9Height")
            scale9Size[1] = valueToFloat(value);
        else if (key == "textColorR")
            titleColour[0] = valueToInt(value);
        else if (key == "textColorG")
            titleColour[1] = valueToInt(value);
        else if (key == "textColorB")
            titleColour[2] = valueToInt(value);
        else if (key == "fontSize")
            button->setTitleFontSize(valueToFloat(value));
        else if (key == "fontName")
            button->setTitleFontName(value.c_str());
    }
    endBinaryProps(widget);
    if (button->isScale9Enabled()) {
        button->setCapInsets(CCRect(insets[0], insets[1], insets[2], insets[3]));
        button->setSize(CCSize(scale9Size[0], scale9Size[1]));
    }
    button->setTitleColor(ccc3(static_cast<uint8_t>(titleColour[0]), static_cast<uint8_t>(titleColour[1]),
                               static_cast<uint8_t>(titleColour[2])));
}

}  // namespace engine::extension
