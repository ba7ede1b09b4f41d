#pragma once

#include "extensions/timeline/Frame.h"

namespace studio::timeline {

/// Carries an inner action's type and start frame; nothing acts on them yet.
class InnerActionFrame : public Frame {
public:
    static InnerActionFrame* create();

    void onEnter(Frame* nextFrame) override { (void)nextFrame; }
    Frame* clone() override;

    void setInnerActionType(int type) { m_innerActionType = type; }
    int getInnerActionType() const { return m_innerActionType; }
    void setStartFrame(int startFrame) { m_startFrame = startFrame; }
    int getStartFrame() const { return m_startFrame; }

private:
    int m_innerActionType = 0;
    int m_startFrame = 0;
};

}  // namespace studio::timeline
