#pragma once
// Game-side routines over the scene-file readers: reading a node graph sized to the window,
// wrapping it in a scene, and tearing down the scene reader's shared trigger manager.

namespace engine {
class CCNode;
class CCObject;
class CCScene;
} // namespace engine
namespace engine::extension {
class CCBReader;
}

// The node graph of the file, without owner, with the director's window size as parent size.
engine::CCNode* readNodeGraphFromFileInWindow(engine::extension::CCBReader* reader, const char* fileName);
// The node graph of the file read with the owner, as the child of a new scene; null when the
// file cannot be read.
engine::CCScene* createSceneWithNodeGraphFromFile(engine::extension::CCBReader* reader, const char* fileName,
                                                  engine::CCObject* owner);
// Deletes the scene reader's trigger manager when one exists; the accessor makes a new one.
void purgeTriggerManager();
