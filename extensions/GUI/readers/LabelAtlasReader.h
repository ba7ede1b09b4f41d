#pragma once
// Property reader of the LabelAtlas widget class; one shared instance per process.

#include "extensions/GUI/readers/WidgetReader.h"

namespace engine::extension {

class LabelAtlasReader : public WidgetReader {
public:
    static LabelAtlasReader* getInstance();
    /// Frees the shared instance; safe twice. The next getInstance makes a new one.
    static void destroyInstance();
    /// Creation function for the object factory: the shared instance.
    static CCObject* createInstance();

    void setPropsFromJsonDictionary(ui::Widget* widget, const rapidjson::Value& options) override;
    void setPropsFromBinary(ui::Widget* widget, BinaryLayoutLoader* loader, BinaryLayoutNode* options) override;
};

}  // namespace engine::extension
