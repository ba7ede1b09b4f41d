#pragma once

// Reads binary scene files (".ccbi") into trees of engine nodes: the string table, the
// document's timeline sequences and the node records, each built by the loader registered
// for its class name. Named nodes and callbacks are bound to an owner; nested files are read
// by child readers that share the document dictionary of animation managers.
//
// The format carries no length, so every read is checked against the end of the data, every
// string index against the table and every count against what remains: a file that runs
// short, holds an impossible count or names an unknown class or property type is refused
// whole (null and one log line), and leaves nothing behind: no outlet, custom property, loaded
// call or sprite sheet of it reaches code outside the refused tree.

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
class CCArray;
class CCDictionary;
class CCNode;
class CCScene;
}

namespace engine::extension {

class CCBAnimationManager;
class CCBKeyframe;
class CCBMemberVariableAssigner;
class CCBSelectorResolver;
class CCBSequence;
class CCBFile;
class CCData;
class CCNodeLoader;
class CCNodeLoaderLibrary;
class CCNodeLoaderListener;

enum {
    kCCBPropTypePosition = 0,
    kCCBPropTypeSize = 1,
    kCCBPropTypePoint = 2,
    kCCBPropTypePointB = 3,
    kCCBPropTypeScale = 4,
    kCCBPropTypeDegrees = 5,
    kCCBPropTypeInteger = 6,
    kCCBPropTypeFloat = 7,
    kCCBPropTypeFloatVar = 8,
    kCCBPropTypeBool = 9,
    kCCBPropTypeSpriteFrame = 10,
    kCCBPropTypeTexture = 11,
    kCCBPropTypeByte = 12,
    kCCBPropTypeColor3 = 13,
    kCCBPropTypeColor4FVar = 14,
    kCCBPropTypeFlip = 15,
    kCCBPropTypeBlendFunc = 16,
    kCCBPropTypeFntFile = 17,
    kCCBPropTypeString = 18,
    kCCBPropTypeFontTTF = 19,
    kCCBPropTypeIntegerLabeled = 20,
    kCCBPropTypeBlock = 21,
    kCCBPropTypeAnimation = 22,
    kCCBPropTypeCCBFile = 23,
    kCCBPropTypeText = 24,
    kCCBPropTypeBlockControl = 25,
    kCCBPropTypeFloatScale = 26,
    kCCBPropTypeFloatXY = 27,
};

enum {
    kCCBTargetTypeNone = 0,
    kCCBTargetTypeDocumentRoot = 1,
    kCCBTargetTypeOwner = 2,
};

// Whether objects of one class are `T`s, remembered per class: the reader asks the same
// question of every node it reads, nodes come from a handful of classes, and the run-time
// cast is slow across multiple bases. A class's answer never changes, so only objects of a
// class that is a `T` are cast.
template <class T>
class CCBKindMemo {
public:
    template <class From>
    T* cast(From* object)
    {
        if (object == nullptr) return nullptr;
        const std::type_info* type = &typeid(*object);
        for (const auto& [known, isKind] : m_known)
            if (known == type) return isKind ? dynamic_cast<T*>(object) : nullptr;
        T* result = dynamic_cast<T*>(object);
        m_known.emplace_back(type, result != nullptr);
        return result;
    }

private:
    std::vector<std::pair<const std::type_info*, bool>> m_known;
};

class CCBReader : public CCObject {
public:
    static constexpr int kCCBVersion = 5;
    // Nesting beyond these limits is refused: a file embedding itself (once or several
    // times), or records nested deeper than any scene needs, would otherwise exhaust the
    // stack or the memory. The file count and the node depth are over the whole read of a
    // top-level file: a nested file's records count from the depth of the node it replaces.
    static constexpr int kMaxNestingDepth = 8;
    static constexpr int kMaxNestedFiles = 256;
    static constexpr int kMaxNodeDepth = 256;

    CCBReader(CCNodeLoaderLibrary* library, CCBMemberVariableAssigner* assigner = nullptr,
              CCBSelectorResolver* resolver = nullptr, CCNodeLoaderListener* listener = nullptr);
    explicit CCBReader(CCBReader* parent);
    CCBReader();
    ~CCBReader() override;
    bool init();

    CCNode* readNodeGraphFromFile(const char* fileName);
    CCNode* readNodeGraphFromFile(const char* fileName, CCObject* owner);
    CCNode* readNodeGraphFromFile(const char* fileName, CCObject* owner, const CCSize& parentSize);
    CCNode* readNodeGraphFromData(CCData* data, CCObject* owner, const CCSize& parentSize);
    CCScene* createSceneWithNodeGraphFromFile(const char* fileName);
    CCScene* createSceneWithNodeGraphFromFile(const char* fileName, CCObject* owner);
    CCScene* createSceneWithNodeGraphFromFile(const char* fileName, CCObject* owner, const CCSize& parentSize);
    CCNode* readFile(bool cleanUp, CCDictionary* animationManagers);

    // Reading primitives for the loaders. Past the end of the data they answer 0 (or "") and
    // mark the file as damaged.
    int readInt(bool isSigned);
    unsigned char readByte();
    bool readBool();
    float readFloat();
    std::string readUTF8();
    std::string readCachedString();
    // A count of items that each take at least one byte: more than what remains marks the
    // file as damaged and answers 0.
    int readCount();
    bool hasFailed() const { return m_failed; }
    // Refuses the whole file; the message (printf format with one text) is logged once.
    void fail(const char* message, const char* detail = nullptr);

    CCBAnimationManager* getAnimationManager() const { return m_animationManager; }
    void setAnimationManager(CCBAnimationManager* manager);
    CCObject* getOwner() const { return m_owner; }
    void setOwner(CCObject* owner);
    const std::set<std::string>* getAnimatedProperties() const { return m_animatedProperties; }
    std::set<std::string>& getLoadedSpriteSheets() { return m_loadedSpriteSheets; }
    const std::string& getRootPath() const { return m_rootPath; }
    void setRootPath(const std::string& rootPath) { m_rootPath = rootPath; }
    bool isDeferredBinding() const { return m_deferredBinding; }
    CCDictionary* getAnimationManagers() const { return m_animationManagers; }
    CCBSelectorResolver* getSelectorResolver() const { return m_selectorResolver; }
    CCBMemberVariableAssigner* getMemberVariableAssigner() const { return m_memberVariableAssigner; }
    CCNodeLoaderLibrary* getNodeLoaderLibrary() const { return m_nodeLoaderLibrary; }
    CCArray* getNodesWithAnimationManagers() const { return m_nodesWithAnimationManagers; }
    CCArray* getAnimationManagersForNodes() const { return m_animationManagersForNodes; }
    int getNestingDepth() const { return m_nestingDepth; }
    // Counts one more nested file against the top-level read; false when the budget is spent.
    bool takeNestedFile();

    CCArray* getOwnerCallbackNames() const;
    CCArray* getOwnerCallbackNodes() const { return m_ownerCallbackNodes; }
    CCArray* getOwnerCallbackControlEvents() const { return m_ownerCallbackControlEvents; }
    CCArray* getOwnerOutletNames() const;
    CCArray* getOwnerOutletNodes() const { return m_ownerOutletNodes; }
    void addOwnerOutletName(const std::string& name) { m_ownerOutletNames.push_back(name); }
    void addOwnerOutletNode(CCNode* node);
    void addOwnerCallbackName(const std::string& name) { m_ownerCallbackNames.push_back(name); }
    void addOwnerCallbackNode(CCNode* node);
    void addOwnerCallbackControlEvents(int events);
    void addDocumentCallbackName(const std::string& name);
    void addDocumentCallbackNode(CCNode* node);
    void addDocumentCallbackControlEvents(int events);

    // A sprite sheet this read added to the frame cache (its name in the loaded set, and its
    // full path): taken out again when the file that added it, or one it is nested in, is
    // refused.
    void noteAddedSpriteSheet(const std::string& sheetName, const std::string& path);

    // Used by the nested-file parser: the bytes to read next, from their start.
    void setData(CCData* data);

    static float getResolutionScale();
    static void setResolutionScale(float scale);
    static bool endsWith(const std::string& text, const std::string& suffix);
    static std::string lastPathComponent(const std::string& path);
    static std::string deletePathExtension(const std::string& path);
    // A resource name read from a file, joined to the root path and kept inside the resource
    // and data roots: its full path, or "" when it names nothing there.
    std::string resolveResource(const std::string& name);

private:
    bool readHeader();
    void readStringCache();
    void readSequences();
    bool readCallbackKeyframes(CCBSequence* sequence);
    bool readSoundKeyframes(CCBSequence* sequence);
    CCNode* readNodeGraph(CCNode* parent);
    CCBKeyframe* readKeyframe(int type);
    void cleanUpNodeGraph(CCNode* node);
    size_t remaining() const { return m_currentByte < m_size ? m_size - m_currentByte : 0; }

    // What a node record hands to code outside the tree (owner and document outlets, custom
    // properties, loaded calls) waits until the whole top-level file has been read: a refused
    // file's nodes go with the next pool drain, and nothing outside may point at them. Nested
    // readers queue on the top reader; a refused nested file drops what it queued.
    struct Binding {
        enum Kind { Member, Custom, Loaded } kind;
        CCObject* target;  // retained: the outlet's target, or the node
        std::string name;
        CCObject* value;       // retained: the outlet's node, or the custom value
        CCNodeLoader* loader;  // retained
        CCBMemberVariableAssigner* assigner;
        CCNodeLoaderListener* listener;
    };
    void queueBinding(Binding::Kind kind, CCObject* target, const std::string& name, CCObject* value, CCNodeLoader* loader);
    // Drops the queued bindings from `bindings` on and takes out the sheets added from `sheets` on.
    void dropPending(size_t bindings, size_t sheets);
    void applyPending();
    static void releaseBindings(std::vector<Binding>& bindings, size_t from);

    CCData* m_data = nullptr;  // retained
    const unsigned char* m_bytes = nullptr;
    size_t m_size = 0;
    size_t m_currentByte = 0;
    std::vector<std::string> m_stringCache;
    std::unordered_map<std::string, std::string> m_resolvedResources;
    std::set<std::string> m_loadedSpriteSheets;
    std::vector<Binding> m_pendingBindings;         // top reader only
    std::vector<std::pair<std::string, std::string>> m_addedSpriteSheets;  // top reader only
    CCObject* m_owner = nullptr;  // retained
    CCBAnimationManager* m_animationManager = nullptr;  // owned
    CCDictionary* m_animationManagers = nullptr;        // not retained; alive while reading
    std::set<std::string>* m_animatedProperties = nullptr;  // while one node is read
    CCNodeLoaderLibrary* m_nodeLoaderLibrary = nullptr;  // retained
    CCNodeLoaderListener* m_nodeLoaderListener = nullptr;
    CCBMemberVariableAssigner* m_memberVariableAssigner = nullptr;
    CCBSelectorResolver* m_selectorResolver = nullptr;
    std::vector<std::string> m_ownerOutletNames;
    CCArray* m_ownerOutletNodes = nullptr;
    CCArray* m_nodesWithAnimationManagers = nullptr;
    CCArray* m_animationManagersForNodes = nullptr;
    std::vector<std::string> m_ownerCallbackNames;
    CCArray* m_ownerCallbackNodes = nullptr;
    CCArray* m_ownerCallbackControlEvents = nullptr;
    std::string m_rootPath;
    bool m_deferredBinding = false;
    bool m_failed = false;
    bool m_failureLogged = false;
    int m_nestingDepth = 0;
    int m_nestedFiles = 0;
    CCBReader* m_topReader = this;  // the reader of the top-level file; not retained
    int m_nodeDepth = 0;
    CCBKindMemo<CCBFile> m_fileKinds;
    CCBKindMemo<CCNodeLoaderListener> m_listenerKinds;
};

}  // namespace engine::extension
