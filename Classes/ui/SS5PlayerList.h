#pragma once
// The one registry of the running sprite-animation players. It loads project files into the
// kit's resource manager under short names (the "_HD" project in HD mode when there is one),
// creates players on the shared layers at the HD scale of their project, and removes, pauses
// and steps them. Main thread only.

#include "engine/CCObject.h"

#include <string>

namespace engine {
class CCArray;
}

namespace ss {
class Player;
}

class SS5PlayerList : public engine::CCObject {
public:
    // The scale of a player of an "_HD" project.
    static constexpr float kHdProjectScale = 0.35087723f;

    static SS5PlayerList* shared();
    // Frees the list (and the kit's resource manager); the next shared() starts empty.
    static void purgeShared();
    ~SS5PlayerList() override;

    // Loads the project file under the name; in HD mode the "_HD" file (inserted before the
    // extension) under name + "_HD" when that file exists. Answers the name used.
    std::string loadResource(const std::string& name, const std::string& path);
    // The path's file name without extension, loaded under that name unless it (or its "_HD"
    // form) is loaded already.
    std::string ensureResource(const std::string& path);
    void unloadResource(const std::string& name);

    // A player of the project's animation at (x, y) on the shared layer, at z (0 for -1); in
    // HD mode the "_HD" project at 0.35087723 when loaded (or named), else the plain at 1.
    // Null when the project is not loaded or the layer index is refused.
    ss::Player* createPlayer(const std::string& projectName, const std::string& animation, int layerIndex, float x,
                             float y, int zOrder, int loops, int startFrame);
    // Takes the player off the list and off its layer.
    void removePlayer(ss::Player* player);
    // removePlayer for a player the list still holds (it may have dropped it already).
    void removePlayerIfHeld(ss::Player* player);
    // Removes every player, then lets the kit release every loaded project.
    void removeAllPlayers();
    void pauseAll();
    void updateAll(float dt);

    engine::CCArray* getPlayers() const { return m_players; }

private:
    SS5PlayerList();
    engine::CCArray* m_players = nullptr;  // owned; retains its players
};

// For an owner that retains its player and is its delegate: forgets the delegate, takes the
// player off the list and its layer, releases it and leaves the pointer null.
void releaseOwnedPlayer(ss::Player*& player);
