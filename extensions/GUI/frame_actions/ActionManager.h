#pragma once
// The animations of every loaded layout file, by file name (the part of the path after the
// last "/"): an array of action objects per file, replaced when a file of the same name is
// read again.

#include "engine/CCObject.h"

#include <rapidjson/document.h>

namespace engine {
class CCArray;
class CCCallFunc;
class CCDictionary;
}

namespace engine::extension {

class ActionObject;
class BinaryLayoutLoader;
class BinaryLayoutNode;

class ActionManager : public CCObject {
public:
    static ActionManager* sharedActionManager();
    // Deletes the shared manager; safe when there is none.
    static void destroyInstance();

    ~ActionManager() override;

    // Reads the "actionlist" member of a layout document.
    void loadFromJson(const char* filePath, const rapidjson::Value& root, CCObject* rootWidget);
    // Reads the first "actionlist" child of a binary layout document's root node.
    void loadFromBinary(const char* filePath, CCObject* rootWidget, BinaryLayoutLoader* loader, BinaryLayoutNode* rootNode);

    // The first object of that name among the file's objects, or null.
    ActionObject* getActionByName(const char* fileName, const char* actionName);
    // Plays the object found by getActionByName; answers it, or null when there is none.
    ActionObject* playActionByName(const char* fileName, const char* actionName);
    ActionObject* playActionByName(const char* fileName, const char* actionName, CCCallFunc* callback);
    // The file's objects, or null.
    CCArray* getActionsOfFile(const char* fileName);

    void releaseActions();

private:
    ActionManager();

    CCDictionary* m_pActionDic = nullptr;  // retained
};

} // namespace engine::extension
