#pragma once

// The process-wide reader of the layout editor's scene files: a tree of game objects, each a
// node carrying components and the objects nested in it, and the scene's triggers. Names inside
// the file resolve against its folder and stay inside the resource roots.

#include <rapidjson/document.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class CCComponent;
class CCNode;
class CCObject;
}

namespace engine::extension {

class CCComRender;
class BinaryLayoutLoader;
class BinaryLayoutNode;
struct SceneComponentData;

/// How game objects with a render component are built: 0 keeps every object a plain node that
/// holds its render component; any other value makes such an object the component's own node.
typedef int SceneAttachMode;

class SceneReader {
public:
    /// Hears of every component entry read: the component, or null when it was unknown or
    /// failed to load, and the entry's data.
    using ComponentListener = std::function<void(CCComponent*, SceneComponentData*)>;

    static SceneReader* sharedSceneReader();
    /// Tears down the trigger manager, shuts the audio engine down and destroys the reader (and
    /// with it the listener).
    static void purge();
    virtual ~SceneReader() = default;

    /// The root of a ".json" or ".csb" scene file (any case), built with the attach mode: 0
    /// keeps every game object a plain node holding its render component; otherwise an object
    /// with a render component is that component's node. Null for a file that cannot be read or
    /// parsed, whose root is no game object, or of another kind.
    CCNode* createNodeFromFile(const char* fileName, SceneAttachMode attachMode = 0);
    CCNode* createObjectFromJson(const rapidjson::Value& json, CCNode* parent, SceneAttachMode attachMode);
    /// A nested game object of a binary file: class name at child 1, nested objects under
    /// child 12, components under child 13 (when so named); properties by name.
    CCNode* createObjectFromBinary(BinaryLayoutLoader* loader, BinaryLayoutNode* object, CCNode* parent, SceneAttachMode attachMode);
    void setPropertiesFromJson(const rapidjson::Value& json, CCNode* node);
    /// The properties the binary object names; those it lacks keep the node's own values.
    void setPropertiesFromBinary(BinaryLayoutLoader* loader, BinaryLayoutNode* object, CCNode* node);
    /// The component of an editor class name, through the object factory; null when unknown.
    CCComponent* createComponent(const std::string& className);

    void setComponentListener(ComponentListener listener) { m_listener = std::move(listener); }
    CCNode* getRootNode() const { return m_root; }
    SceneAttachMode getAttachMode() const { return m_attachMode; }

private:
    SceneReader();

    CCNode* createRootFromBinary(BinaryLayoutLoader* loader, SceneAttachMode attachMode);
    /// Makes, loads and reports one component entry: a loaded render component becomes
    /// `render` (a later one replaces an earlier one), any other joins `attach`.
    void readComponent(const std::string& className, SceneComponentData& data, CCComRender*& render,
                       std::vector<CCComponent*>& attach);
    /// `readComponent` for every entry of a binary component list (none when `list` is null).
    void readBinaryComponents(BinaryLayoutLoader* loader, BinaryLayoutNode* list, CCComRender*& render,
                              std::vector<CCComponent*>& attach);
    /// The node of a nested game object, added to the parent: the render component's node in
    /// a non-zero attach mode, else a plain node that will hold the render component.
    CCNode* placeObject(CCNode* parent, SceneAttachMode attachMode, CCComRender* render, std::vector<CCComponent*>& attach);

    ComponentListener m_listener;
    CCNode* m_root = nullptr;  // not retained: the caller owns the tree
    SceneAttachMode m_attachMode = 0;
    std::string m_filePath;   // full path of the file being read
    int m_depth = 0;
};

}  // namespace engine::extension
