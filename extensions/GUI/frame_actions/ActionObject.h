#pragma once
// One named animation of a layout file: the tracks of its widgets, played together, optionally
// in a loop, with a callback when every track has run once.

#include "engine/CCObject.h"

#include <rapidjson/document.h>

#include <string>

namespace engine {
class CCArray;
class CCCallFunc;
class CCScheduler;
}

namespace engine::extension {

class ActionNode;
class BinaryLayoutLoader;
class BinaryLayoutNode;

class ActionObject : public CCObject {
public:
    ActionObject();
    ~ActionObject() override;

    void loadFromJson(const rapidjson::Value& json, CCObject* root);
    void loadFromBinary(BinaryLayoutLoader* loader, BinaryLayoutNode* node, CCObject* root);

    // Stops, rewinds every track to time 0 and starts them; the check runs every frame.
    void play();
    // The same; `callback` (retained) runs each time all tracks have run once.
    void play(CCCallFunc* callback);
    void stop();
    void pause() { stop(); }
    // Poses every track at `seconds`.
    void setTime(float seconds);
    float getTime() const { return m_currentTime; }

    void addActionNode(ActionNode* node);
    void removeActionNode(ActionNode* node);
    CCArray* getActionNodes() const { return m_actionNodeList; }

    void setName(const char* name) { m_name = name ? name : ""; }
    const char* getName() const { return m_name.c_str(); }
    void setLoop(bool loop) { m_loop = loop; }
    bool getLoop() const { return m_loop; }
    void setUnitTime(float seconds);
    float getUnitTime() const { return m_fUnitTime; }
    float getTotalTime() const { return m_fTotalTime; }
    bool isPlaying() const { return m_bPlaying; }

    // The per-frame check of a playing object.
    void simulationActionUpdate(float dt);

private:
    void computeTotalTime();
    // True when a track's widget was destroyed after it was bound.
    bool lostAWidget() const;

    CCArray* m_actionNodeList = nullptr;  // retained
    std::string m_name;
    bool m_loop = false;
    bool m_bPlaying = false;
    float m_fUnitTime = 0.1f;
    float m_currentTime = 0.0f;
    CCScheduler* m_pScheduler = nullptr;  // retained
    CCCallFunc* m_callback = nullptr;     // retained
    float m_fTotalTime = 0.0f;
};

} // namespace engine::extension
