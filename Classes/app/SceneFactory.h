#pragma once
// Creates a screen from its scene-type id. Every id of the table answers a scene; until a
// screen's own class is registered with `setSceneCreator`, the id answers a placeholder game
// scene carrying the class name. Unknown ids answer null. The scene is autoreleased and not
// entered. Main thread only.

#include <string>

class GameScene;

using SceneCreator = GameScene* (*)();

// The scene of the id, or null for an id outside the table.
GameScene* createSceneById(int sceneId);
// The same answer; most screens reach the factory through it.
GameScene* createSceneForId(int sceneId);
// The class name the id stands for; empty for an id outside the table.
std::string sceneClassNameForId(int sceneId);
// Makes the id build the screen's own class (null goes back to the placeholder); answers false
// for an id outside the table.
bool setSceneCreator(int sceneId, SceneCreator creator);
// A screen without its own class yet: it initialises to nothing and answers the class name
// (autoreleased, not entered).
GameScene* createPlaceholderScene(const char* className);
// The number of ids in the table.
int sceneIdCount();
