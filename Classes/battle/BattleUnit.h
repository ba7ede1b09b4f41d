#pragma once
// A unit on the battle field, in the least form the shared node helpers need: its sprite
// animation. The battle itself comes with the battle screens. Main thread only.

#include "engine/CCObject.h"

class EdgeAnime;
namespace engine {
class CCArray;
}

class BattleUnit : public engine::CCObject {
public:
    // Autoreleased, without an animation.
    static BattleUnit* create();
    ~BattleUnit() override;

    // Retained; null forgets it.
    void setAnime(EdgeAnime* anime);
    EdgeAnime* getAnime() const { return m_anime; }

protected:
    BattleUnit() = default;

private:
    EdgeAnime* m_anime = nullptr;
};

// Every battle unit of the list shows or hides its animation; other objects and units without
// an animation are skipped.
void setBattleUnitsDisplayed(engine::CCArray* units, bool displayed);
