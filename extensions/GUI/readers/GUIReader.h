#pragma once
// The process-wide entry for layout-editor files: it picks the layout reader by the file's
// version, remembers the folder of the file being read (local resource names resolve against
// it, confined to the resource and data roots), records each file's design size, and holds the
// hooks of application-defined widget classes.

#include "engine/CCObject.h"
#include "engine/CCGeometry.h"
#include "engine/ccTypes.h"
#include "extensions/factory/ObjectFactory.h"

#include <rapidjson/document.h>

#include <map>
#include <string>

namespace engine {
class CCDictionary;
}
namespace engine::ui {
class Widget;
}

namespace engine::extension {

class BinaryLayoutLoader;

typedef void (CCObject::*SEL_ParseEvent)(const std::string& classType, CCObject* widget,
                                          const rapidjson::Value& customOptions);

class GUIReader : public CCObject {
public:
    static GUIReader* sharedGUIReader();
    /// Frees the shared reader; safe twice. The next sharedGUIReader builds a new one.
    static void destroyInstance();

    ~GUIReader() override;

    /// The root widget of a JSON layout file, or null.
    ui::Widget* loadWidgetFromJsonFile(const char* fileName);
    /// The root widget of a binary layout file, or null.
    ui::Widget* loadWidgetFromBinaryFile(const char* fileName);
    /// The root widget of a parsed JSON layout, by the reader its "version" picks; local names
    /// resolve against the current file path.
    ui::Widget* createWidgetFromJsonDocument(const rapidjson::Value& document, const char* fileName);
    /// The root widget of an opened binary layout; null without a version of 250 or above.
    ui::Widget* createWidgetFromBinaryTree(BinaryLayoutLoader* loader, const char* fileName);
    /// a.b.c.d as a*1000 + b*100 + c*10 + d; 0 for texts shorter than 7 characters.
    static int parseVersionNumber(const char* text);

    const std::string& getFilePath() const { return m_filePath; }
    /// Sets the folder from a full path: up to and including its last "/", or empty.
    void setFilePathFromFullPath(const std::string& fullPath);
    /// A name read from the current file, resolved against its folder; empty when it would
    /// leave the resource and data roots.
    std::string resolveLocalPath(const char* name);

    void setFileDesignSize(const char* fileName, const CCSize& size);
    /// The stored design-size text of a file, or null.
    const char* getFileDesignSizeText(const char* fileName) const;

    void registerTypeAndCallBack(const std::string& classType, ObjectFactory::Instance createFunction,
                                 CCObject* object, SEL_ParseEvent callback);
    /// Calls the registered hook of the class, when both its object and its callback exist.
    void applyCustomProps(const std::string& classType, ui::Widget* widget, const rapidjson::Value& customOptions);

private:
    GUIReader();

    std::string m_filePath;
    std::string m_fileFullPath;
    CCDictionary* m_fileDesignSizes = nullptr;
    std::map<std::string, CCObject*> m_customClassTargets;
    std::map<std::string, SEL_ParseEvent> m_customClassHandlers;
};

}  // namespace engine::extension
