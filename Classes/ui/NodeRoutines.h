#pragma once
// Small routines over the engine's nodes, actions and containers: canned action sequences, the
// bounce-out curve of the shared tweens, typed setters of parameter dictionaries, an
// XML-to-dictionary converter and a few lookups. Main thread only.

#include "engine/CCGeometry.h"
#include "engine/CCNode.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class CCAction;
class CCArray;
class CCCallFunc;
class CCDictionary;
class CCObject;
} // namespace engine

class FrameAnime;

// For each index below the array's count (read again each time), a hide, 1.5 s and a show on
// each non-null node; answers the final count.
unsigned int runHideDelayShowOnNodes(engine::CCArray* nodes);
// Floats the node up and down for ever (1 s up by 10 eased back-in, 1 s down eased sine) and
// keeps it in the array.
void runFloatingLoop(engine::CCNode* node, engine::CCArray* nodes);
void runBlinkForever(engine::CCNode* node, unsigned int blinks, float duration);
// Not run: for ever 1 s, fade out 0.7 s, fade in 0.7 s.
engine::CCAction* createFadeBlinkForever();
void runTwoScaleSteps(engine::CCNode* node, float duration1, float factor1, float duration2, float factor2);

// The bounce-out part of the shared tween easing: 0 at 0, 1 at 1.
float bounceOutTime(float t);

// Typed setters of a parameter dictionary (an entry of the key is replaced).
void setStringParam(engine::CCDictionary* params, const std::string& key, const std::string& value);
void setFloatParam(engine::CCDictionary* params, const std::string& key, float value);
void setBoolParam(engine::CCDictionary* params, const std::string& key, bool value);
void setIntParam(engine::CCDictionary* params, const std::string& key, int value);
// The callback with the value of each text key, in key order; answers the key count (0 and
// no call for an empty callback).
unsigned int forEachStringKeyedValue(engine::CCDictionary* params,
                                     const std::function<void(engine::CCObject*)>& callback);

// Replaces the integer at the index by one less; nothing outside the array.
void decrementIntegerAt(engine::CCArray* integers, unsigned int index);
std::uint32_t getObjectId(const engine::CCObject* object);
// The container a display node is kept in besides its parent: a sprite's batch node, which the
// armature takes it out of; null for other nodes and for a sprite drawn on its own.
engine::CCNode* getOwnerLink(engine::CCNode* node);

// The XML text as nested dictionaries: each element with child elements becomes a dictionary,
// appended to the array stored under its name in its container; the text children of such an
// element (from its first child on, while they have text) are strings under their names.
// An empty dictionary for a text that does not parse.
engine::CCDictionary* dictionaryFromXml(const std::string& text);

// A call action that finishes the flip-book animation when it runs.
engine::CCCallFunc* createEffectCallback(FrameAnime* target);

// A node that keeps its own copy of the position set through the setters below, so that a
// later setter can change one coordinate of it.
class RememberedPositionNode : public engine::CCNode {
public:
    // Autoreleased.
    static RememberedPositionNode* create();
    const engine::CCPoint& getRememberedPosition() const { return m_remembered; }

private:
    friend void setPositionAndRemember(RememberedPositionNode* node, const engine::CCPoint& point);
    engine::CCPoint m_remembered;
};
// The node's position, then its copy.
void setPositionAndRemember(RememberedPositionNode* node, const engine::CCPoint& point);
void setPositionAndRememberInts(RememberedPositionNode* node, int x, int y);
// (x, remembered y) and (remembered x, y).
void setRememberedX(RememberedPositionNode* node, int x);
void setRememberedY(RememberedPositionNode* node, int y);

// A node shown and hidden together with up to three parts.
struct NodeWithParts {
    engine::CCNode* node = nullptr;
    engine::CCNode* first = nullptr;
    engine::CCNode* second = nullptr;
    engine::CCNode* third = nullptr;
};
// The node, then each part that exists.
void setVisibleWithParts(const NodeWithParts& node, bool visible);

// The map-teller text of the id; "MAP_TELLER_<id>" when missing.
std::string mapTellerText(int id);
