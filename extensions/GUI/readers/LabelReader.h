#pragma once
// Property reader of the Label widget class; one shared instance per process.

#include "extensions/GUI/readers/WidgetReader.h"

namespace engine::ui {
class Label;
}

namespace engine::extension {

class LabelReader : public WidgetReader {
public:
    static LabelReader* getInstance();
    /// Frees the shared instance; safe twice. The next getInstance makes a new one.
    static void destroyInstance();
    /// Creation function for the object factory: the shared instance.
    static CCObject* createInstance();

    void setPropsFromJsonDictionary(ui::Widget* widget, const rapidjson::Value& options) override;
    void setPropsFromBinary(ui::Widget* widget, BinaryLayoutLoader* loader, BinaryLayoutNode* options) override;

    /// A name ending in ".ttf" (any case), or any binary name, is a font file beside the
    /// layout; other JSON names are system fonts. A font file that cannot be found (or would
    /// leave the resource and data roots) keeps the label's font.
    static void applyFontName(ui::Label* label, const char* name, bool alwaysFile);
};

}  // namespace engine::extension
