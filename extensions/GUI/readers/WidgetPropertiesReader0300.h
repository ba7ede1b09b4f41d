#pragma once
// Reads layout files of version 250 and above, JSON and binary: each widget is made by class
// name through the object factory and configured by the property reader of its class.

#include "engine/CCObject.h"

#include <rapidjson/document.h>

#include <string>

namespace engine::ui {
class Widget;
}

namespace engine::extension {

class CsbLoader;
class CsbNode;
class WidgetReaderProtocol;

class WidgetPropertiesReader0300 {
public:
    ui::Widget* createWidgetFromJson(const rapidjson::Value& document, const char* fileName);
    ui::Widget* buildWidgetFromJson(const rapidjson::Value& node);
    ui::Widget* createWidgetFromBinary(CsbLoader* loader, CsbNode* root, const char* fileName);
    ui::Widget* buildWidgetFromBinary(CsbLoader* loader, CsbNode* node);

    /// The widget of a class name, legacy names renamed; null when none is registered.
    static ui::Widget* createGUI(const std::string& className);
    /// The reader name made from a class name ("Panel" gives "LayoutReader").
    static std::string getWidgetReaderClassName(const std::string& className);
    /// The reader name of a widget's most derived known class; "WidgetReader" for others.
    static std::string getWidgetReaderClassName(ui::Widget* widget);
    static WidgetReaderProtocol* createWidgetReaderProtocol(const std::string& readerName);

private:
    static void attachChild(ui::Widget* parent, ui::Widget* child);
};

}  // namespace engine::extension
