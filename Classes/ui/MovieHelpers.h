#pragma once
// Movie and effect queries of the screens: the playback status and time of a movie node, the
// kit's per-frame step, the full-screen movie sprite, and whether a holder's effect is done.
// Main thread only.

#include <string>

namespace engine {
class CCManaSprite;
class CCNode;
} // namespace engine

class BmData;

// Statuses of a movie player.
enum MovieStatus {
    kMovieStopped = 0,
    kMovieHeaderDecoding = 1,
    kMovieWaitingForPreparation = 2,
    kMoviePreparing = 3,
    kMovieReady = 4,
    kMoviePlaying = 5,
    kMoviePlayEnd = 6,
    kMovieError = 7,
};

// The player status of a movie sprite showing its own movie (mode 1), of a sprite drawn by a
// movie batch node (mode 3, the node's movie), or of a batch node that draws a sprite;
// kMovieError for any other node, a node without a movie, and a batch node without sprites.
int getMovieStatus(engine::CCNode* movieNode);
// The player's clock in milliseconds for the same nodes; 0 where there is no player.
float getMoviePlaybackTimeMs(engine::CCNode* movieNode);
// One step of every registered movie player (movie screens call it every frame).
void updateMovies(float dt);

// A sprite of the movie file read through the archive loader's binding, at the second volume
// level of the option settings / 10, anchor (0.5, 0.5), at (window width / 2, 36 + window
// height / 2), on the layer at z-order 0; null without a path or a free player (a missing
// file shows as status kMovieError once the kit has read for it).
engine::CCManaSprite* createMovieSprite(const std::string& path, int layerIndex);

// What a screen keeps about an effect it plays: the effect instance when one is attached,
// otherwise its own playing flag.
struct EffectHolder {
    BmData* effect = nullptr;  // not owned
    bool playing = false;
};
// With an effect: whether it has finished; without: whether the playing flag is clear.
bool isEffectFinished(const EffectHolder& holder);
