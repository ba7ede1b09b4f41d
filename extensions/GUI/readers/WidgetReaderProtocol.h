#pragma once
// What the layout readers call on a widget's property reader: one operation per file form.

#include <rapidjson/document.h>

namespace engine::ui {
class Widget;
}

namespace engine::extension {

class BinaryLayoutLoader;
class BinaryLayoutNode;

class WidgetReaderProtocol {
public:
    virtual ~WidgetReaderProtocol() = default;
    virtual void setPropsFromJsonDictionary(ui::Widget* widget, const rapidjson::Value& options) = 0;
    virtual void setPropsFromBinary(ui::Widget* widget, BinaryLayoutLoader* loader, BinaryLayoutNode* options) = 0;
};

}  // namespace engine::extension
