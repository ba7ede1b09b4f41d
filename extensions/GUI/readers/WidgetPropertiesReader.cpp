#include "extensions/GUI/readers/WidgetPropertiesReader.h"

#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "extensions/GUI/frame_actions/ActionManager.h"
#include "extensions/GUI/readers/GUIReader.h"
#include "extensions/GUI/readers/WidgetReaderProtocol.h"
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
#include "extensions/factory/ObjectFactory.h"
#include "extensions/json/JsonValueReader.h"

#include <cmath>
#include <cstdio>

namespace engine::extension {

std::string WidgetPropertiesReader::getWidgetClassName(const std::string& className)
{
    if (className == "Panel")
        return "Layout";
    if (className == "TextArea")
        return "Label";
    if (className == "TextButton")
        return "Button";
    return className;
}

ui::Widget* WidgetPropertiesReader::createGUI(const std::string& className)
{
    return dynamic_cast<ui::Widget*>(ObjectFactory::sharedFactory()->createObject(getWidgetClassName(className)));
}

ui::Widget* WidgetPropertiesReader::WidgetClassFunctions::createWidget() const
{
    return widget ? dynamic_cast<ui::Widget*>(widget()) : nullptr;
}

WidgetReaderProtocol* WidgetPropertiesReader::WidgetClassFunctions::createReader()
{
    if (!readerKnown) {
        reader = ObjectFactory::sharedFactory()->creationFunction(getWidgetReaderClassName(className));
        readerKnown = true;
    }
    return reader ? dynamic_cast<WidgetReaderProtocol*>(reader()) : nullptr;
}

WidgetPropertiesReader::WidgetClassFunctions& WidgetPropertiesReader::widgetClassFunctions(const char* className)
{
    for (WidgetClassFunctions& known : m_widgetClasses)
        if (known.className == className)
            return known;
    WidgetClassFunctions functions;
    functions.className = className;
    functions.widget = ObjectFactory::sharedFactory()->creationFunction(getWidgetClassName(functions.className));
    m_widgetClasses.push_back(std::move(functions));
    return m_widgetClasses.back();
}

std::string WidgetPropertiesReader::getWidgetReaderClassName(const std::string& className)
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

std::string WidgetPropertiesReader::getWidgetReaderClassName(ui::Widget* widget)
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

WidgetReaderProtocol* WidgetPropertiesReader::createWidgetReaderProtocol(const std::string& readerName)
{
    return dynamic_cast<WidgetReaderProtocol*>(ObjectFactory::sharedFactory()->createObject(readerName));
}

std::string WidgetPropertiesReader::directoryOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string WidgetPropertiesReader::resolveLocalPath(const char* name) const
{
    if (!name || !*name)
        return std::string();
    return CCFileUtils::sharedFileUtils()->fullPathFromRelativeFileConfined(name, m_filePath.c_str());
}

void WidgetPropertiesReader::preloadTextures(const char* name) const
{
    const std::string plist = resolveLocalPath(name);
    if (!plist.empty())
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(plist.c_str());
}

void WidgetPropertiesReader::sizeZeroRoot(ui::Widget* root, float width, float height)
{
    if (!root)
        return;
    const CCSize& size = root->getContentSize();
    if (std::fabs(size.width) <= 1.1920929e-7f && std::fabs(size.height) <= 1.1920929e-7f)
        root->setSize(CCSize(width, height));
}

ui::Widget* WidgetPropertiesReader::createWidgetFromJson(const rapidjson::Value& document,
                                                         const char* fileDirectory, const char* fileName)
{
    JsonValueReader* json = JsonValueReader::sharedJsonValueReader();
    GUIReader* gui = GUIReader::sharedGUIReader();
    m_filePath = fileDirectory ? fileDirectory : "";
    const int textures = json->getArrayCount(document, "textures", 0);
    for (int i = 0; i < textures; ++i)
        preloadTextures(json->getStringValueFromArray(document, "textures", i, nullptr));
    const float width = json->getFloatValue(document, "designWidth", 0);
    const float height = json->getFloatValue(document, "designHeight", 0);
    if (width <= 0 || height <= 0) {
        std::printf("Read design size error!\n");
        gui->setFileDesignSize(fileName, CCDirector::sharedDirector()->getWinSize());
    } else {
        gui->setFileDesignSize(fileName, CCSize(width, height));
    }
    ui::Widget* root = buildWidgetFromJson(json->getSubValue(document, "widgetTree"));
    sizeZeroRoot(root, width, height);
    // The actions are read even without a root; they then bind to no widget.
    ActionManager::sharedActionManager()->loadFromJson(fileName, json->getSubValue(document, "animation"), root);
    return root;
}

}  // namespace engine::extension
