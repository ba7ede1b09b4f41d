#pragma once
// Reads layout files of version 250 and above, JSON and binary: each widget is made by class
// name through the object factory and configured by the property reader of its class.

#include "extensions/GUI/readers/WidgetPropertiesReader.h"

namespace engine::extension {

class WidgetPropertiesReader0300 : public WidgetPropertiesReader {
public:
    ui::Widget* buildWidgetFromJson(const rapidjson::Value& node) override;
    void applyReaderPropsFromJson(WidgetReaderProtocol* reader, ui::Widget* widget,
                                  const rapidjson::Value& options) override;
    /// Calls the hook registered for the class with the GUI reader, when there is one.
    void applyCustomPropsFromJson(const std::string& className, ui::Widget* widget,
                                  const rapidjson::Value& customProperties) override;
    /// Walks the root's children in file order: a "designWidth" after "widgetTree" comes too
    /// late and the window size is stored instead.
    ui::Widget* createWidgetFromBinary(BinaryLayoutLoader* loader, BinaryLayoutNode* root, const char* fileName) override;
    ui::Widget* buildWidgetFromBinary(BinaryLayoutLoader* loader, BinaryLayoutNode* node) override;
    void applyReaderPropsFromBinary(WidgetReaderProtocol* reader, ui::Widget* widget, BinaryLayoutLoader* loader,
                                    BinaryLayoutNode* options) override;

private:
    /// Pages to a page view, items to a list view, plain children to anything else.
    static void attachChild(ui::Widget* parent, ui::Widget* child);
};

}  // namespace engine::extension
