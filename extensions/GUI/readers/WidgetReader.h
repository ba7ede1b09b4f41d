#pragma once
// The property reader shared by every widget class: the keys common to all widgets, in the
// JSON form and in the binary form. In the binary form the size, position, colour, opacity and
// anchor keys are gathered while the options are read and applied together at the end.
//
// Each reader class exists once per process, so pending binary values that a widget's options
// do not set stay as the previous widget read by the same reader left them.

#include "engine/CCObject.h"
#include "engine/CCGeometry.h"
#include "engine/ccTypes.h"
#include "extensions/GUI/readers/WidgetReaderProtocol.h"

#include <functional>
#include <string>

namespace engine::extension {

class JsonMemberIndex;

class WidgetReader : public CCObject, public WidgetReaderProtocol {
public:
    WidgetReader() = default;

    /// The shared instance, made on first use.
    static WidgetReader* getInstance();
    /// Frees the shared instance; safe twice. The next getInstance makes a new one.
    static void destroyInstance();
    /// Creation function for the object factory: the shared instance.
    static CCObject* createInstance();

    void setPropsFromJsonDictionary(ui::Widget* widget, const rapidjson::Value& options) override;
    virtual void setColorPropsFromJsonDictionary(ui::Widget* widget, const rapidjson::Value& options);
    /// Applies the common binary keys straight to the widget.
    void setPropsFromBinary(ui::Widget* widget, BinaryLayoutLoader* loader, BinaryLayoutNode* options) override;

    void beginBinaryProps(ui::Widget* widget);
    void endBinaryProps(ui::Widget* widget);
    /// Reads one common key into the widget or the pending values; false for any other key.
    bool setCommonBinaryProp(ui::Widget* widget, BinaryLayoutLoader* loader, BinaryLayoutNode* child);

    static int valueToInt(const char* value);
    static float valueToFloat(const char* value);
    /// True only for text that converts to the integer 1 ("true" is false).
    static bool valueToBool(const char* value);
    static int valueToInt(const std::string& value);
    static float valueToFloat(const std::string& value);
    static bool valueToBool(const std::string& value);

    /// The path of a binary resource node (path, property list, type): empty for a path of two
    /// characters or fewer; a frame name for type 1; the layout's folder + path for type 0.
    std::string getResourcePath(BinaryLayoutLoader* loader, BinaryLayoutNode* resource, int type);
    /// The third child's value of a binary resource node, as an integer (0 when absent).
    static int getResourceType(BinaryLayoutLoader* loader, BinaryLayoutNode* resource);
    /// A JSON resource member ("path", "resourceType"): the name to load and its type in
    /// *type; empty for a missing path, a path that leaves the roots, or another type.
    static std::string getJsonResourcePath(const rapidjson::Value& options, const char* key, int* type);
    static std::string getJsonResourcePath(const JsonMemberIndex& options, const char* key, int* type);

    /// Hands a JSON resource member to the load operation when it names something to load.
    static void loadJsonResource(const rapidjson::Value& options, const char* key,
                                 const std::function<void(const char*, int)>& load);
    static void loadJsonResource(const JsonMemberIndex& options, const char* key,
                                 const std::function<void(const char*, int)>& load);
    /// The nine-slice cap insets of a JSON widget ("capInsetsX", "capInsetsY", "capInsetsWidth",
    /// "capInsetsHeight"; 0, 0, 1, 1 when missing).
    static CCRect jsonCapInsets(const rapidjson::Value& options);
    static CCRect jsonCapInsets(const JsonMemberIndex& options);
    /// Hands a binary resource node to the load operation (an empty name when it names nothing).
    void loadBinaryResource(BinaryLayoutLoader* loader, BinaryLayoutNode* resource, const std::function<void(const char*, int)>& load);

protected:
    /// The JSON forms above on options already indexed: a reader that asks the same options for
    /// its own keys indexes them once for all three steps.
    void setPropsFromJsonIndex(ui::Widget* widget, const JsonMemberIndex& options);
    void setColorPropsFromJsonIndex(ui::Widget* widget, const JsonMemberIndex& options);
    /// Applies one option child whose common key was already looked up.
    void applyCommonBinaryKey(ui::Widget* widget, BinaryLayoutLoader* loader, BinaryLayoutNode* child, int key);
    /// begin, the common keys of every option child, end.
    void readCommonBinaryPass(ui::Widget* widget, BinaryLayoutLoader* loader, BinaryLayoutNode* options);

    CCPoint m_sizePercent;
    CCPoint m_positionPercent;
    CCSize m_size;
    ccColor3B m_color{255, 255, 255};
    int m_opacity = 0;
    CCPoint m_position;
    bool m_adaptScreen = false;
    CCPoint m_anchorPoint;
};

}  // namespace engine::extension
