#pragma once
// The root node the director runs. Game screens derive from it and override the two
// director hooks.

#include "engine/CCNode.h"

namespace engine {

class CCScene : public CCNode {
public:
    CCScene();
    ~CCScene() override;

    static CCScene* create();
    bool init() override;

    // Called on the running scene when the director pauses and resumes.
    virtual void onDirectorPause();
    virtual void onDirectorResume();
};

} // namespace engine
