#pragma once

// The process-wide reader of the timeline editor's node files: it builds the node tree of a
// file (plain nodes, sprites, particle systems, nested node files and GUI widgets), marks each
// node with its action tag, and hands the same text to the action cache so that the file's
// animation is cached beside it. Every name read from a file (sheets, images, particle lists,
// nested files) resolves against the folder of the file being read and must stay inside the
// resource roots; a name that would leave them gives no node.

#include "engine/CCObject.h"
#include "extensions/timeline/NodeCreateCallFunc.h"

#include <rapidjson/document.h>

#include <map>
#include <string>
#include <vector>

namespace engine {
class CCNode;
}

namespace studio::timeline {

class NodeReader : public engine::CCObject {
public:
    /// The reader, made (with its creators registered) on first use.
    static NodeReader* sharedNodeReader();
    /// Deletes the reader; harmless without one, and twice.
    static void destroyInstance();
    ~NodeReader() override;

    /// The root node (autoreleased) of the node file, or null. Records the directory of the name
    /// as passed (when recording is on), builds the tree and caches the file's animation under
    /// the same name. An unreadable file gives null and caches an empty animation.
    engine::CCNode* createNodeFromFile(const std::string& fileName);
    /// Reads and builds the file with the directory already recorded.
    engine::CCNode* readNodeFile(const std::string& fileName);
    /// Adds the file's sprite sheets to the frame cache and builds its "nodeTree".
    engine::CCNode* readNodeContent(const rapidjson::Value& document);
    /// The node of one node object with its children, attached to nothing; null for an
    /// unregistered class name or a node that could not be made.
    engine::CCNode* buildNode(const rapidjson::Value& json, engine::CCNode* parent);
    /// The common node properties of the object: position, scale, rotation, skew, anchor,
    /// z order, visibility (hidden unless "visible" is true), colour, tag and action tag.
    void applyNodeProperties(engine::CCNode* node, const rapidjson::Value& json);
    /// The class names whose creator is handed the whole node object, not its "options".
    static bool isWidgetClassName(const std::string& className);

    void setRecordFilePath(bool record) { m_recordFilePath = record; }
    bool isRecordFilePath() const { return m_recordFilePath; }
    /// The directory (with its trailing "/") of the node file begun last.
    const std::string& getFilePath() const { return m_filePath; }

    engine::CCNode* createPlainNode(const rapidjson::Value& options);
    engine::CCNode* createSpriteNode(const rapidjson::Value& options);
    engine::CCNode* createParticleNode(const rapidjson::Value& options);
    engine::CCNode* createWidgetNode(const rapidjson::Value& json);

private:
    NodeReader() = default;
    void registerNodeCreators();
    /// The name resolved against the current file's folder, confined; empty when refused.
    std::string resolveName(const char* name) const;

    std::map<std::string, SEL_NodeCreateFunc> m_nodeCreators;
    bool m_recordFilePath = true;
    std::string m_filePath;
    // The node files being read, outermost first: a file naming itself (directly or through
    // others) gives no nested node instead of endless reading.
    std::vector<std::string> m_openFiles;
    int m_depth = 0;
    // The class name of the node being created, for the widget creator (which may be handed
    // only the "options" object).
    std::string m_creatingClassName;
};

}  // namespace studio::timeline
