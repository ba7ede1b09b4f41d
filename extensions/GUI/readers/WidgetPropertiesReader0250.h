#pragma once
// Reads JSON layout files of version 249 and below (or without a version). This older form
// knows every widget class itself and reads each widget's options with its own setters;
// textures are plain names, sprite frames when "useMergedTexture" is set. It has no binary form.

#include "extensions/GUI/readers/WidgetPropertiesReader.h"

namespace engine::extension {

class WidgetPropertiesReader0250 : public WidgetPropertiesReader {
public:
    ui::Widget* buildWidgetFromJson(const rapidjson::Value& node) override;
    /// The older form has no property readers, custom classes or binary files: these do
    /// nothing or give null.
    void applyReaderPropsFromJson(WidgetReaderProtocol* reader, ui::Widget* widget,
                                  const rapidjson::Value& options) override;
    void applyCustomPropsFromJson(const std::string& className, ui::Widget* widget,
                                  const rapidjson::Value& customProperties) override;
    ui::Widget* createWidgetFromBinary(BinaryLayoutLoader* loader, BinaryLayoutNode* root, const char* fileName) override;
    ui::Widget* buildWidgetFromBinary(BinaryLayoutLoader* loader, BinaryLayoutNode* node) override;
    void applyReaderPropsFromBinary(WidgetReaderProtocol* reader, ui::Widget* widget, BinaryLayoutLoader* loader,
                                    BinaryLayoutNode* options) override;

    virtual void setWidgetPropsFromJson(ui::Widget* widget, const rapidjson::Value& options);
    virtual void setWidgetColorPropsFromJson(ui::Widget* widget, const rapidjson::Value& options);
    virtual void setButtonPropsFromJson(ui::Widget* widget, const rapidjson::Value& options);
    virtual void setCheckBoxPropsFromJson(ui::Widget* widget, const rapidjson::Value& options);
    virtual void setImageViewPropsFromJson(ui::Widget* widget, const rapidjson::Value& options);
    virtual void setLabelPropsFromJson(ui::Widget* widget, const rapidjson::Value& options);
    virtual void setLabelAtlasPropsFromJson(ui::Widget* widget, const rapidjson::Value& options);
    virtual void setLabelBMFontPropsFromJson(ui::Widget* widget, const rapidjson::Value& options);
    virtual void setLoadingBarPropsFromJson(ui::Widget* widget, const rapidjson::Value& options);
    virtual void setSliderPropsFromJson(ui::Widget* widget, const rapidjson::Value& options);
    virtual void setTextFieldPropsFromJson(ui::Widget* widget, const rapidjson::Value& options);
    virtual void setLayoutPropsFromJson(ui::Widget* widget, const rapidjson::Value& options);
    virtual void setScrollViewPropsFromJson(ui::Widget* widget, const rapidjson::Value& options);

private:
    /// The texture a name key gives: a frame name (type 1) with "useMergedTexture", else the
    /// file beside the layout (type 0); empty when the key is missing or empty.
    std::string textureName(const rapidjson::Value& options, const char* key) const;
    static int textureType(const rapidjson::Value& options);
};

}  // namespace engine::extension
