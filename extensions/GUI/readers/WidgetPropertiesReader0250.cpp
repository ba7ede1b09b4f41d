#include "extensions/GUI/readers/WidgetPropertiesReader0250.h"

#include "engine/CCDirector.h"
#include "extensions/GUI/readers/LabelReader.h"
#include "extensions/GUI/widgets/Button.h"
#include "extensions/GUI/widgets/CheckBox.h"
#include "extensions/GUI/widgets/ImageView.h"
#include "extensions/GUI/widgets/Label.h"
#include "extensions/GUI/widgets/LabelAtlas.h"
#include "extensions/GUI/widgets/LabelBMFont.h"
#include "extensions/GUI/widgets/LoadingBar.h"
#include "extensions/GUI/widgets/ScrollView.h"
#include "extensions/GUI/widgets/Slider.h"
#include "extensions/GUI/widgets/TextField.h"
#include "extensions/json/JsonValueReader.h"

#include <cstring>

namespace engine::extension {

namespace {

typedef void (WidgetPropertiesReader0250::*WidgetPropertiesReader0250Setter)(ui::Widget*, const rapidjson::Value&);

template <class W>
ui::Widget* WidgetPropertiesReader0250Create()
{
    return W::create();
}

struct WidgetPropertiesReader0250Class {
    const char* name;
    ui::Widget* (*create)();
    WidgetPropertiesReader0250Setter setter;
};

// The class names this form knows, older names included.
const WidgetPropertiesReader0250Class kWidgetPropertiesReader0250Classes[] = {
    {"Button", &WidgetPropertiesReader0250Create<ui::Button>, &WidgetPropertiesReader0250::setButtonPropsFromJson},
    {"TextButton", &WidgetPropertiesReader0250Create<ui::Button>, &WidgetPropertiesReader0250::setButtonPropsFromJson},
    {"CheckBox", &WidgetPropertiesReader0250Create<ui::CheckBox>,
     &WidgetPropertiesReader0250::setCheckBoxPropsFromJson},
    {"Label", &WidgetPropertiesReader0250Create<ui::Label>, &WidgetPropertiesReader0250::setLabelPropsFromJson},
    {"TextArea", &WidgetPropertiesReader0250Create<ui::Label>, &WidgetPropertiesReader0250::setLabelPropsFromJson},
    {"LabelAtlas", &WidgetPropertiesReader0250Create<ui::LabelAtlas>,
     &WidgetPropertiesReader0250::setLabelAtlasPropsFromJson},
    {"LabelBMFont", &WidgetPropertiesReader0250Create<ui::LabelBMFont>,
     &WidgetPropertiesReader0250::setLabelBMFontPropsFromJson},
    {"LoadingBar", &WidgetPropertiesReader0250Create<ui::LoadingBar>,
     &WidgetPropertiesReader0250::setLoadingBarPropsFromJson},
    {"ScrollView", &WidgetPropertiesReader0250Create<ui::ScrollView>,
     &WidgetPropertiesReader0250::setScrollViewPropsFromJson},
    {"DragPanel", &WidgetPropertiesReader0250Create<ui::ScrollView>,
     &WidgetPropertiesReader0250::setScrollViewPropsFromJson},
    {"TextField", &WidgetPropertiesReader0250Create<ui::TextField>,
     &WidgetPropertiesReader0250::setTextFieldPropsFromJson},
    {"ImageView", &WidgetPropertiesReader0250Create<ui::ImageView>,
     &WidgetPropertiesReader0250::setImageViewPropsFromJson},
    {"Panel", &WidgetPropertiesReader0250Create<ui::Layout>, &WidgetPropertiesReader0250::setLayoutPropsFromJson},
    {"Slider", &WidgetPropertiesReader0250Create<ui::Slider>, &WidgetPropertiesReader0250::setSliderPropsFromJson},
};

// The four cap-inset keys, each 0 when missing.
CCRect WidgetPropertiesReader0250CapInsets(const rapidjson::Value& options)
{
    JsonValueReader* json = JsonValueReader::sharedJsonValueReader();
    return CCRect(json->getFloatValue(options, "capInsetsX", 0), json->getFloatValue(options, "capInsetsY", 0),
                  json->getFloatValue(options, "capInsetsWidth", 0), json->getFloatValue(options, "capInsetsHeight", 0));
}

ccColor3B WidgetPropertiesReader0250Colour(const rapidjson::Value& options, const char* r, const char* g,
                                           const char* b, int fallback)
{
    JsonValueReader* json = JsonValueReader::sharedJsonValueReader();
    return ccc3(static_cast<uint8_t>(json->getIntValue(options, r, fallback)),
                static_cast<uint8_t>(json->getIntValue(options, g, fallback)),
                static_cast<uint8_t>(json->getIntValue(options, b, fallback)));
}

}  // namespace

ui::Widget* WidgetPropertiesReader0250::buildWidgetFromJson(const rapidjson::Value& node)
{
    TreeLevel level(m_treeDepth);
    if (level.isTooDeep())
        return nullptr;
    JsonValueReader* json = JsonValueReader::sharedJsonValueReader();
    const char* className = json->getStringValue(node, "classname", nullptr);
    if (!className)
        return nullptr;
    const WidgetPropertiesReader0250Class* kind = nullptr;
    for (const WidgetPropertiesReader0250Class& entry : kWidgetPropertiesReader0250Classes)
        if (std::strcmp(entry.name, className) == 0)
            kind = &entry;
    if (!kind)
        return nullptr;
    ui::Widget* widget = kind->create();
    if (!widget)
        return nullptr;
    (this->*(kind->setter))(widget, json->getSubValue(node, "options"));
    // This form has no page or list views: every child is a plain child.
    const int count = json->getArrayCount(node, "children", 0);
    for (int i = 0; i < count; ++i)
        if (ui::Widget* child = buildWidgetFromJson(json->getValueFromArray(node, "children", i)))
            widget->addChild(child);
    return widget;
}

void WidgetPropertiesReader0250::applyReaderPropsFromJson(WidgetReaderProtocol*, ui::Widget*, const rapidjson::Value&)
{
}

void WidgetPropertiesReader0250::applyCustomPropsFromJson(const std::string&, ui::Widget*, const rapidjson::Value&)
{
}

ui::Widget* WidgetPropertiesReader0250::createWidgetFromBinary(BinaryLayoutLoader*, BinaryLayoutNode*, const char*) { return nullptr; }

ui::Widget* WidgetPropertiesReader0250::buildWidgetFromBinary(BinaryLayoutLoader*, BinaryLayoutNode*) { return nullptr; }

void WidgetPropertiesReader0250::applyReaderPropsFromBinary(WidgetReaderProtocol*, ui::Widget*, BinaryLayoutLoader*, BinaryLayoutNode*)
{
}

std::string WidgetPropertiesReader0250::textureName(const rapidjson::Value& options, const char* key) const
{
    const char* name = JsonValueReader::sharedJsonValueReader()->getStringValue(options, key, nullptr);
    if (!name || !*name)
        return std::string();
    return textureType(options) == 1 ? std::string(name) : resolveLocalPath(name);
}

int WidgetPropertiesReader0250::textureType(const rapidjson::Value& options)
{
    return JsonValueReader::sharedJsonValueReader()->getBoolValue(options, "useMergedTexture", false) ? 1 : 0;
}

void WidgetPropertiesReader0250::setWidgetPropsFromJson(ui::Widget* widget, const rapidjson::Value& options)
{
    JsonValueReader* json = JsonValueReader::sharedJsonValueReader();
    if (json->hasMember(options, "ignoreSize"))
        widget->setIgnoreSize(json->getBoolValue(options, "ignoreSize", false));
    widget->setSize(CCSize(json->getFloatValue(options, "width", 0), json->getFloatValue(options, "height", 0)));
    widget->setTag(json->getIntValue(options, "tag", 0));
    widget->setActionTag(json->getIntValue(options, "actiontag", 0));
    widget->setTouchEnabled(json->getBoolValue(options, "touchAble", false));
    widget->setName(json->getStringValue(options, "name", "default"));
    widget->setPosition(CCPoint(json->getFloatValue(options, "x", 0), json->getFloatValue(options, "y", 0)));
    if (json->hasMember(options, "scaleX"))
        widget->setScaleX(json->getFloatValue(options, "scaleX", 1));
    if (json->hasMember(options, "scaleY"))
        widget->setScaleY(json->getFloatValue(options, "scaleY", 1));
    if (json->hasMember(options, "rotation"))
        widget->setRotation(json->getFloatValue(options, "rotation", 0));
    if (json->hasMember(options, "visible"))
        widget->setVisible(json->getBoolValue(options, "visible", true));
    widget->setZOrder(json->getIntValue(options, "ZOrder", 0));
}

void WidgetPropertiesReader0250::setWidgetColorPropsFromJson(ui::Widget* widget, const rapidjson::Value& options)
{
    JsonValueReader* json = JsonValueReader::sharedJsonValueReader();
    if (json->hasMember(options, "opacity"))
        widget->setOpacity(static_cast<uint8_t>(json->getIntValue(options, "opacity", 255)));
    widget->setColor(WidgetPropertiesReader0250Colour(options, "colorR", "colorG", "colorB", 255));
    const float fallback = widget->getWidgetType() == ui::WidgetTypeContainer ? 0.0f : 0.5f;
    widget->setAnchorPoint(CCPoint(json->getFloatValue(options, "anchorPointX", fallback),
                                   json->getFloatValue(options, "anchorPointY", fallback)));
    widget->setFlipX(json->getBoolValue(options, "flipX", false));
    widget->setFlipY(json->getBoolValue(options, "flipY", false));
}

void WidgetPropertiesReader0250::setButtonPropsFromJson(ui::Widget* widget, const rapidjson::Value& options)
{
    setWidgetPropsFromJson(widget, options);
    if (auto* button = dynamic_cast<ui::Button*>(widget)) {
        JsonValueReader* json = JsonValueReader::sharedJsonValueReader();
        const bool scale9 = json->getBoolValue(options, "scale9Enable", false);
        button->setScale9Enabled(scale9);
        button->loadTextures(textureName(options, "normal").c_str(), textureName(options, "pressed").c_str(),
                             textureName(options, "disabled").c_str(), textureType(options));
        if (scale9) {
            button->setCapInsets(WidgetPropertiesReader0250CapInsets(options));
            if (json->hasMember(options, "scale9Width") && json->hasMember(options, "scale9Height"))
                button->setSize(CCSize(json->getFloatValue(options, "scale9Width", 0),
                                       json->getFloatValue(options, "scale9Height", 0)));
        }
        if (const char* text = json->getStringValue(options, "text", nullptr))
            button->setTitleText(text);
        button->setTitleColor(WidgetPropertiesReader0250Colour(options, "textColorR", "textColorG", "textColorB", 255));
        if (json->hasMember(options, "fontSize"))
            button->setTitleFontSize(json->getFloatValue(options, "fontSize", 0));
        if (const char* font = json->getStringValue(options, "fontName", nullptr))
            button->setTitleFontName(font);
    }
    setWidgetColorPropsFromJson(widget, options);
}

void WidgetPropertiesReader0250::setCheckBoxPropsFromJson(ui::Widget* widget, const rapidjson::Value& options)
{
    setWidgetPropsFromJson(widget, options);
    if (auto* box = dynamic_cast<ui::CheckBox*>(widget))
        box->loadTextures(textureName(options, "backGroundBox").c_str(),
                          textureName(options, "backGroundBoxSelected").c_str(),
                          textureName(options, "frontCross").c_str(),
                          textureName(options, "backGroundBoxDisabled").c_str(),
                          textureName(options, "frontCrossDisabled").c_str(), textureType(options));
    setWidgetColorPropsFromJson(widget, options);
}

void WidgetPropertiesReader0250::setImageViewPropsFromJson(ui::Widget* widget, const rapidjson::Value& options)
{
    setWidgetPropsFromJson(widget, options);
    if (auto* image = dynamic_cast<ui::ImageView*>(widget)) {
        JsonValueReader* json = JsonValueReader::sharedJsonValueReader();
        if (json->hasMember(options, "scale9Enable"))
            image->setScale9Enabled(json->getBoolValue(options, "scale9Enable", false));
        const std::string name = textureName(options, "fileName");
        if (!name.empty())
            image->loadTexture(name.c_str(), textureType(options));
        if (image->isScale9Enabled()) {
            if (json->hasMember(options, "scale9Width") && json->hasMember(options, "scale9Height"))
                image->setSize(CCSize(json->getFloatValue(options, "scale9Width", 0),
                                      json->getFloatValue(options, "scale9Height", 0)));
            image->setCapInsets(WidgetPropertiesReader0250CapInsets(options));
        }
    }
    setWidgetColorPropsFromJson(widget, options);
}

void WidgetPropertiesReader0250::setLabelPropsFromJson(ui::Widget* widget, const rapidjson::Value& options)
{
    setWidgetPropsFromJson(widget, options);
    if (auto* label = dynamic_cast<ui::Label*>(widget)) {
        JsonValueReader* json = JsonValueReader::sharedJsonValueReader();
        if (json->hasMember(options, "touchScaleEnable"))
            label->setTouchScaleChangeEnabled(json->getBoolValue(options, "touchScaleEnable", false));
        if (const char* text = json->getStringValue(options, "text", nullptr))
            label->setText(text);
        if (json->hasMember(options, "fontSize"))
            label->setFontSize(json->getIntValue(options, "fontSize", 0));
        LabelReader::applyFontName(label, json->getStringValue(options, "fontName", nullptr), false);
        if (json->hasMember(options, "areaWidth") && json->hasMember(options, "areaHeight"))
            label->setTextAreaSize(CCSize(json->getFloatValue(options, "areaWidth", 0),
                                          json->getFloatValue(options, "areaHeight", 0)));
        if (json->hasMember(options, "hAlignment"))
            label->setTextHorizontalAlignment(json->getIntValue(options, "hAlignment", 0));
        if (json->hasMember(options, "vAlignment"))
            label->setTextVerticalAlignment(json->getIntValue(options, "vAlignment", 0));
    }
    setWidgetColorPropsFromJson(widget, options);
}

void WidgetPropertiesReader0250::setLabelAtlasPropsFromJson(ui::Widget* widget, const rapidjson::Value& options)
{
    setWidgetPropsFromJson(widget, options);
    auto* atlas = dynamic_cast<ui::LabelAtlas*>(widget);
    JsonValueReader* json = JsonValueReader::sharedJsonValueReader();
    const char* map = json->getStringValue(options, "charMapFile", nullptr);
    if (atlas && map && *map && json->hasMember(options, "stringValue") && json->hasMember(options, "itemWidth") &&
        json->hasMember(options, "itemHeight") && json->hasMember(options, "startCharMap")) {
        const std::string path = resolveLocalPath(map);
        // Item sizes are in pixels of the char map; the label works in points.
        const float scale = CCDirector::sharedDirector()->getContentScaleFactor();
        if (!path.empty() && scale > 0)
            atlas->setProperty(json->getStringValue(options, "stringValue", ""), path,
                               static_cast<int>(json->getFloatValue(options, "itemWidth", 0) / scale),
                               static_cast<int>(json->getFloatValue(options, "itemHeight", 0) / scale),
                               json->getStringValue(options, "startCharMap", ""));
    }
    setWidgetColorPropsFromJson(widget, options);
}

void WidgetPropertiesReader0250::setLabelBMFontPropsFromJson(ui::Widget* widget, const rapidjson::Value& options)
{
    setWidgetPropsFromJson(widget, options);
    if (auto* label = dynamic_cast<ui::LabelBMFont*>(widget)) {
        JsonValueReader* json = JsonValueReader::sharedJsonValueReader();
        const std::string font = resolveLocalPath(json->getStringValue(options, "fileName", nullptr));
        if (!font.empty())
            label->setFntFile(font.c_str());
        if (const char* text = json->getStringValue(options, "text", nullptr))
            label->setText(text);
    }
    setWidgetColorPropsFromJson(widget, options);
}

void WidgetPropertiesReader0250::setLoadingBarPropsFromJson(ui::Widget* widget, const rapidjson::Value& options)
{
    setWidgetPropsFromJson(widget, options);
    if (auto* bar = dynamic_cast<ui::LoadingBar*>(widget)) {
        JsonValueReader* json = JsonValueReader::sharedJsonValueReader();
        const std::string name = textureName(options, "texture");
        if (!name.empty())
            bar->loadTexture(name.c_str(), textureType(options));
        bar->setDirection(json->getIntValue(options, "direction", 0));
        bar->setPercent(json->getIntValue(options, "percent", 0));
    }
    setWidgetColorPropsFromJson(widget, options);
}

void WidgetPropertiesReader0250::setSliderPropsFromJson(ui::Widget* widget, const rapidjson::Value& options)
{
    setWidgetPropsFromJson(widget, options);
    if (auto* slider = dynamic_cast<ui::Slider*>(widget)) {
        JsonValueReader* json = JsonValueReader::sharedJsonValueReader();
        const int type = textureType(options);
        const bool scale9 = json->getBoolValue(options, "barTextureScale9Enable", false);
        slider->setScale9Enabled(scale9);
        if (json->hasMember(options, "barFileName")) {
            slider->loadBarTexture(textureName(options, "barFileName").c_str(), type);
            if (scale9)
                slider->setSize(CCSize(json->getFloatValue(options, "length", 0), slider->getSize().height));
        }
        slider->loadSlidBallTextures(textureName(options, "ballNormal").c_str(),
                                     textureName(options, "ballPressed").c_str(),
                                     textureName(options, "ballDisabled").c_str(), type);
        slider->setPercent(json->getIntValue(options, "percent", 0));
        slider->loadProgressBarTexture(textureName(options, "progressBarFileName").c_str(), type);
    }
    setWidgetColorPropsFromJson(widget, options);
}

void WidgetPropertiesReader0250::setTextFieldPropsFromJson(ui::Widget* widget, const rapidjson::Value& options)
{
    setWidgetPropsFromJson(widget, options);
    if (auto* field = dynamic_cast<ui::TextField*>(widget)) {
        JsonValueReader* json = JsonValueReader::sharedJsonValueReader();
        if (const char* placeHolder = json->getStringValue(options, "placeHolder", nullptr))
            field->setPlaceHolder(placeHolder);
        if (const char* text = json->getStringValue(options, "text", nullptr))
            field->setText(text);
        if (json->hasMember(options, "fontSize"))
            field->setFontSize(json->getIntValue(options, "fontSize", 0));
        if (const char* font = json->getStringValue(options, "fontName", nullptr))
            field->setFontName(font);
        if (json->hasMember(options, "touchSizeWidth") && json->hasMember(options, "touchSizeHeight"))
            field->setTouchSize(CCSize(json->getFloatValue(options, "touchSizeWidth", 0),
                                       json->getFloatValue(options, "touchSizeHeight", 0)));
        const bool maxLength = json->getBoolValue(options, "maxLengthEnable", false);
        field->setMaxLengthEnabled(maxLength);
        if (maxLength)
            field->setMaxLength(json->getIntValue(options, "maxLength", 0));
        const bool password = json->getBoolValue(options, "passwordEnable", false);
        field->setPasswordEnabled(password);
        if (password)
            if (const char* style = json->getStringValue(options, "passwordStyleText", nullptr))
                field->setPasswordStyleText(style);
    }
    setWidgetColorPropsFromJson(widget, options);
}

void WidgetPropertiesReader0250::setLayoutPropsFromJson(ui::Widget* widget, const rapidjson::Value& options)
{
    setWidgetPropsFromJson(widget, options);
    if (auto* layout = dynamic_cast<ui::Layout*>(widget)) {
        JsonValueReader* json = JsonValueReader::sharedJsonValueReader();
        // Scroll and list views clip by themselves.
        if (!dynamic_cast<ui::ScrollView*>(widget))
            layout->setClippingEnabled(json->getBoolValue(options, "clipAble", false));
        const bool scale9 = json->getBoolValue(options, "backGroundScale9Enable", false);
        layout->setBackGroundImageScale9Enabled(scale9);
        layout->setBackGroundColorVector(
            CCPoint(json->getFloatValue(options, "vectorX", 0), json->getFloatValue(options, "vectorY", 0)));
        layout->setBackGroundColorType(json->getIntValue(options, "colorType", 0));
        layout->setBackGroundColor(
            WidgetPropertiesReader0250Colour(options, "bgStartColorR", "bgStartColorG", "bgStartColorB", 0),
            WidgetPropertiesReader0250Colour(options, "bgEndColorR", "bgEndColorG", "bgEndColorB", 0));
        layout->setBackGroundColor(WidgetPropertiesReader0250Colour(options, "bgColorR", "bgColorG", "bgColorB", 0));
        layout->setBackGroundColorOpacity(static_cast<uint8_t>(json->getIntValue(options, "bgColorOpacity", 0)));
        const std::string image = textureName(options, "backGroundImage");
        if (!image.empty())
            layout->setBackGroundImage(image.c_str(), textureType(options));
        if (scale9)
            layout->setBackGroundImageCapInsets(WidgetPropertiesReader0250CapInsets(options));
    }
    setWidgetColorPropsFromJson(widget, options);
}

void WidgetPropertiesReader0250::setScrollViewPropsFromJson(ui::Widget* widget, const rapidjson::Value& options)
{
    setLayoutPropsFromJson(widget, options);
    if (auto* scroll = dynamic_cast<ui::ScrollView*>(widget)) {
        JsonValueReader* json = JsonValueReader::sharedJsonValueReader();
        scroll->setInnerContainerSize(
            CCSize(json->getFloatValue(options, "innerWidth", 0), json->getFloatValue(options, "innerHeight", 0)));
        scroll->setDirection(static_cast<int>(json->getFloatValue(options, "direction", 0)));
        scroll->setBounceEnabled(json->getBoolValue(options, "bounceEnable", false));
    }
    setWidgetColorPropsFromJson(widget, options);
}

}  // namespace engine::extension
