#include "extensions/GUI/readers/TextFieldReader.h"

#include "extensions/GUI/widgets/TextField.h"
#include "extensions/GUI/readers/GUIReader.h"
#include "extensions/csb/BinaryLayoutLoader.h"
#include "extensions/json/JsonValueReader.h"

#include <string>

namespace engine::extension {

namespace {
TextFieldReader* g_instanceOfTextFieldReader = nullptr;
}

TextFieldReader* TextFieldReader::getInstance()
{
    if (!g_instanceOfTextFieldReader)
        g_instanceOfTextFieldReader = new TextFieldReader();
    return g_instanceOfTextFieldReader;
}

void TextFieldReader::destroyInstance()
{
    if (g_instanceOfTextFieldReader)
        g_instanceOfTextFieldReader->release();
    g_instanceOfTextFieldReader = nullptr;
}

CCObject* TextFieldReader::createInstance() { return getInstance(); }

void TextFieldReader::setPropsFromJsonDictionary(ui::Widget* widget, const rapidjson::Value& options)
{
    WidgetReader::setPropsFromJsonDictionary(widget, options);
    if (auto* field = dynamic_cast<ui::TextField*>(widget)) {
        JsonValueReader* json = JsonValueReader::sharedJsonValueReader();
        field->setPlaceHolder(json->getStringValue(options, "placeHolder", "inputs words here"));
        field->setText(json->getStringValue(options, "text", "Text Field"));
        field->setFontSize(json->getIntValue(options, "fontSize", 20));
        field->setFontName(json->getStringValue(options, "fontName", "微软雅黑"));
        if (json->hasMember(options, "touchSizeWidth") && json->hasMember(options, "touchSizeHeight"))
            field->setTouchSize(CCSize(json->getFloatValue(options, "touchSizeWidth", 0),
                                       json->getFloatValue(options, "touchSizeHeight", 0)));
        const bool maxLength = json->getBoolValue(options, "maxLengthEnable", false);
        field->setMaxLengthEnabled(maxLength);
        if (maxLength)
            field->setMaxLength(json->getIntValue(options, "maxLength", 10));
        const bool password = json->getBoolValue(options, "passwordEnable", false);
        field->setPasswordEnabled(password);
        if (password)
            field->setPasswordStyleText(json->getStringValue(options, "passwordStyleText", "*"));
        if (json->hasMember(options, "areaWidth") && json->hasMember(options, "areaHeight"))
            field->setTextAreaSize(CCSize(json->getFloatValue(options, "areaWidth", 0),
                                          json->getFloatValue(options, "areaHeight", 0)));
        if (json->hasMember(options, "hAlignment"))
            field->setTextHorizontalAlignment(json->getIntValue(options, "hAlignment", 0));
        if (json->hasMember(options, "vAlignment"))
            field->setTextVerticalAlignment(json->getIntValue(options, "vAlignment", 0));
    }
    setColorPropsFromJsonDictionary(widget, options);
}

void TextFieldReader::setPropsFromBinary(ui::Widget* widget, BinaryLayoutLoader* loader, BinaryLayoutNode* options)
{
    auto* field = dynamic_cast<ui::TextField*>(widget);
    if (!field) {
        readCommonBinaryPass(widget, loader, options);
        return;
    }
    beginBinaryProps(widget);
    CCSize touch;
    BinaryLayoutNode* children = options ? options->getChildren(loader) : nullptr;
    const int count = options ? options->getChildCount() : 0;
    for (int i = 0; i < count; ++i) {
        BinaryLayoutNode* child = &children[i];
        if (setCommonBinaryProp(widget, loader, child))
            continue;
        const std::string key = child->getName(loader);
        const std::string value = child->getValue(loader);
        if (key == "placeHolder")
            field->setPlaceHolder(value);
        else if (key == "text")
            field->setText(value);
        else if (key == "fontSize")
            field->setFontSize(valueToInt(value));
        else if (key == "fontName")
            field->setFontName(value);
        else if (key == "touchSizeWidth") {
            touch.width = valueToFloat(value);
            field->setTouchSize(touch);
        } else if (key == "touchSizeHeight") {
            touch.height = valueToFloat(value);
            field->setTouchSize(touch);
        } else if (key == "maxLengthEnable")
            field->setMaxLengthEnabled(valueToBool(value));
        else if (key == "maxLength")
            field->setMaxLength(valueToInt(value));
        else if (key == "passwordEnable")
            field->setPasswordEnabled(valueToBool(value));
        else if (key == "passwordStyleText")
            field->setPasswordStyleText(value.c_str());
    }
    endBinaryProps(widget);
}

}  // namespace engine::extension
