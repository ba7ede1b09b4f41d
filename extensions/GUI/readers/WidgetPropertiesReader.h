#pragma once
// The common base of the layout readers of both format revisions: the folder of the file
// being read, the shared top level of a JSON layout document, and the name services that turn
// a class name or a widget into a widget or its property reader.

#include "engine/CCObject.h"
#include "extensions/factory/ObjectFactory.h"

#include <rapidjson/document.h>

#include <deque>
#include <string>

namespace engine::ui {
class Widget;
}

namespace engine::extension {

class BinaryLayoutLoader;
class BinaryLayoutNode;
class WidgetReaderProtocol;

class WidgetPropertiesReader : public CCObject {
public:
    /// Records the folder, preloads "textures", stores the design size, builds "widgetTree"
    /// (a zero-sized root takes the design size) and hands "animation" to the action manager.
    virtual ui::Widget* createWidgetFromJson(const rapidjson::Value& document, const char* fileDirectory,
                                             const char* fileName);
    /// One widget object of the tree with its children, or null for an unknown class.
    virtual ui::Widget* buildWidgetFromJson(const rapidjson::Value& node) = 0;
    virtual void applyReaderPropsFromJson(WidgetReaderProtocol* reader, ui::Widget* widget,
                                          const rapidjson::Value& options) = 0;
    virtual void applyCustomPropsFromJson(const std::string& className, ui::Widget* widget,
                                          const rapidjson::Value& customProperties) = 0;
    virtual ui::Widget* createWidgetFromBinary(BinaryLayoutLoader* loader, BinaryLayoutNode* root, const char* fileName) = 0;
    virtual ui::Widget* buildWidgetFromBinary(BinaryLayoutLoader* loader, BinaryLayoutNode* node) = 0;
    virtual void applyReaderPropsFromBinary(WidgetReaderProtocol* reader, ui::Widget* widget, BinaryLayoutLoader* loader,
                                            BinaryLayoutNode* options) = 0;

    const std::string& getFilePath() const { return m_filePath; }

    /// The widget of a class name, legacy names renamed; null when none is registered.
    static ui::Widget* createGUI(const std::string& className);
    /// The registered class name of a widget class name read from a file (legacy names renamed).
    static std::string getWidgetClassName(const std::string& className);
    /// The reader name made from a class name ("Panel" gives "LayoutReader").
    static std::string getWidgetReaderClassName(const std::string& className);
    /// The reader name of a widget's most derived known class; "WidgetReader" for others.
    static std::string getWidgetReaderClassName(ui::Widget* widget);
    static WidgetReaderProtocol* createWidgetReaderProtocol(const std::string& readerName);

    /// A path up to and including its last "/"; empty without one.
    static std::string directoryOf(const std::string& path);

protected:
    /// A name read from the file, resolved against its folder; empty when it names nothing or
    /// would leave the resource and data roots.
    std::string resolveLocalPath(const char* name) const;
    /// Adds the sprite frames of a property list named by the file.
    void preloadTextures(const char* name) const;
    /// Gives a root still of size (0, 0) the design size.
    static void sizeZeroRoot(ui::Widget* root, float width, float height);

    /// Widget trees are cut below this depth: a damaged file must not exhaust the stack.
    static constexpr int kMaxWidgetTreeDepth = 128;
    /// One level of the tree being built, counted while alive; `isTooDeep` past the limit.
    class TreeLevel {
    public:
        explicit TreeLevel(int& depth) : m_depth(depth) { ++m_depth; }
        ~TreeLevel() { --m_depth; }
        TreeLevel(const TreeLevel&) = delete;
        TreeLevel& operator=(const TreeLevel&) = delete;
        bool isTooDeep() const { return m_depth > kMaxWidgetTreeDepth; }

    private:
        int& m_depth;
    };

    /// What a class name read from the file makes: its widget's and its reader's creation
    /// functions (null for none), as createGUI and createWidgetReaderProtocol find them.
    struct WidgetClassFunctions {
        std::string className;
        ObjectFactory::Instance widget = nullptr;
        ObjectFactory::Instance reader = nullptr;
        bool readerKnown = false;  // the reader's name is looked up once a widget was made

        ui::Widget* createWidget() const;
        WidgetReaderProtocol* createReader();
    };
    /// The functions of a class name, looked up by name once per file and then found among
    /// the few classes a layout uses, where a name look-up for every widget built two names
    /// and searched the registry twice. Entries stay in place while the tree is built.
    WidgetClassFunctions& widgetClassFunctions(const char* className);

    std::string m_filePath;
    int m_treeDepth = 0;
    std::deque<WidgetClassFunctions> m_widgetClasses;
};

}  // namespace engine::extension
